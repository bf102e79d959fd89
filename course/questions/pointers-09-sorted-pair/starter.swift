func sortedPair(_ numbers: [Int], _ target: Int) -> [Int] {
    []
}
