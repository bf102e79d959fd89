func repeatedRowPairs(_ grid: [[Int]]) -> Int {
    var pairs = 0
    for first in grid.indices {
        for second in first..<grid.count where grid[first] == grid[second] {
            pairs += 1
        }
    }
    return pairs
}
