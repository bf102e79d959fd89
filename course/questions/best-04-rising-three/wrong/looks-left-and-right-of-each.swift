func hasRisingThree(_ numbers: [Int]) -> Bool {
    for middle in numbers.indices {
        var smallerBefore = false
        for left in 0..<middle where numbers[left] < numbers[middle] {
            smallerBefore = true
        }
        var largerAfter = false
        for right in middle..<numbers.count where numbers[right] > numbers[middle] {
            largerAfter = true
        }
        if smallerBefore && largerAfter {
            return true
        }
    }
    return false
}
