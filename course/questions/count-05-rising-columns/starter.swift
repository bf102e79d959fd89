func risingColumns(_ grid: [[Int]]) -> Int {
    grid.first?.count ?? 0
}
