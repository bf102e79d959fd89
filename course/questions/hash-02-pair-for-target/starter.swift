func pairIndices(_ numbers: [Int], _ target: Int) -> [Int] {
    []
}
