func indexOf(_ target: Int, in sorted: [Int]) -> Int {
    sorted.firstIndex(of: target) ?? -1
}
