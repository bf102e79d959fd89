func hasRisingThree(_ numbers: [Int]) -> Bool {
    guard numbers.count >= 3 else { return false }
    for index in 2..<numbers.count where numbers[index - 2] < numbers[index - 1] && numbers[index - 1] < numbers[index] {
        return true
    }
    return false
}
