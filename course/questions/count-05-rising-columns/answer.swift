func risingColumns(_ grid: [[Int]]) -> Int {
    guard let top = grid.first else { return 0 }
    var count = 0
    for column in top.indices {
        var rising = true
        for row in grid.indices.dropFirst() where grid[row][column] < grid[row - 1][column] {
            rising = false
        }
        if rising {
            count += 1
        }
    }
    return count
}
