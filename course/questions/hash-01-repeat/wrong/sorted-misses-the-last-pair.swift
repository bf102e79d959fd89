func hasRepeat(_ numbers: [Int]) -> Bool {
    let sorted = numbers.sorted()
    var index = 1
    while index < sorted.count - 1 {
        if sorted[index] == sorted[index - 1] {
            return true
        }
        index += 1
    }
    return false
}
