func sortedPair(_ numbers: [Int], _ target: Int) -> [Int] {
    var seen: [Int: Int] = [:]
    for (index, number) in numbers.enumerated() {
        if let first = seen[target - number] {
            return [first, index]
        }
        seen[number] = index
    }
    return []
}
