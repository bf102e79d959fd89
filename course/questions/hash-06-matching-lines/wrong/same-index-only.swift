func equalPairs(_ grid: [[Int]]) -> Int {
    var pairs = 0
    for index in grid.indices where grid[index] == grid.map({ $0[index] }) {
        pairs += 1
    }
    return pairs
}
