func risingColumns(_ grid: [[Int]]) -> Int {
    grid.filter { row in row.indices.dropFirst().allSatisfy { row[$0] >= row[$0 - 1] } }.count
}
