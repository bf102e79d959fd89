func merged(_ ranges: [[Int]]) -> [[Int]] {
    ranges.sorted { $0[0] < $1[0] }
}
