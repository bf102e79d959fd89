func equalPairs(_ grid: [[Int]]) -> Int {
    let rows = Set(grid)
    var pairs = 0
    for column in grid.indices where rows.contains(grid.map { $0[column] }) {
        pairs += 1
    }
    return pairs
}
