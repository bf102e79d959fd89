func hasRepeat(_ numbers: [Int]) -> Bool {
    for first in numbers.indices {
        for second in first + 1..<numbers.count where numbers[first] == numbers[second] {
            return true
        }
    }
    return false
}
