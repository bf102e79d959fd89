func insertionIndex(of target: Int, in sorted: [Int]) -> Int {
    sorted.firstIndex { $0 >= target } ?? sorted.count
}
