func equalPairs(_ grid: [[Int]]) -> Int {
    var rows: [[Int]: Int] = [:]
    for row in grid {
        rows[row, default: 0] += 1
    }
    var pairs = 0
    for column in grid.indices {
        pairs += rows[grid.map { $0[column] }, default: 0]
    }
    return pairs
}
