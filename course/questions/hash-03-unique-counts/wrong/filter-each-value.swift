func countsAreUnique(_ numbers: [Int]) -> Bool {
    var seenCounts: [Int] = []
    for value in Set(numbers) {
        let count = numbers.filter { $0 == value }.count
        if seenCounts.contains(count) {
            return false
        }
        seenCounts.append(count)
    }
    return true
}
