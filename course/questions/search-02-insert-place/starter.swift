func insertionIndex(of target: Int, in sorted: [Int]) -> Int {
    0
}
