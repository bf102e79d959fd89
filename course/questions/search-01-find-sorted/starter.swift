func indexOf(_ target: Int, in sorted: [Int]) -> Int {
    -1
}
