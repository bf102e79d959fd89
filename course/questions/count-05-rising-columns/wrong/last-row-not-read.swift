func risingColumns(_ grid: [[Int]]) -> Int {
    guard let top = grid.first else { return 0 }
    var count = 0
    for column in top.indices {
        var rising = true
        for row in 1..<max(1, grid.count - 1) where grid[row][column] < grid[row - 1][column] {
            rising = false
        }
        if rising {
            count += 1
        }
    }
    return count
}
