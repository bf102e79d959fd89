func repeatedRowPairs(_ grid: [[Int]]) -> Int {
    var seen: [[Int]: Int] = [:]
    var pairs = 0
    for row in grid {
        pairs += seen[row, default: 0]
        seen[row, default: 0] += 1
    }
    return pairs
}
