func equalPairs(_ grid: [[Int]]) -> Int {
    var pairs = 0
    for row in grid.indices {
        for column in grid.indices {
            var same = true
            for index in grid.indices where grid[row][index] != grid[index][column] {
                same = false
            }
            if same {
                pairs += 1
            }
        }
    }
    return pairs
}
