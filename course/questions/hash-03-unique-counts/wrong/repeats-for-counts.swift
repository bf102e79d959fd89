func countsAreUnique(_ numbers: [Int]) -> Bool {
    Set(numbers).count == numbers.count
}
