func countsAreUnique(_ numbers: [Int]) -> Bool {
    false
}
