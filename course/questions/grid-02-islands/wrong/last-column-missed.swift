// Looks for new islands in every column but the last.
func islandCount(_ map: [String]) -> Int {
    var cells = map.map(Array.init)
    var islands = 0
    for row in cells.indices {
        for column in 0..<max(0, cells[row].count - 1) where cells[row][column] == "#" {
            islands += 1
            cells[row][column] = "."
            var waiting = [(row, column)]
            while let (r, c) = waiting.popLast() {
                for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
                where cells.indices.contains(nr) && cells[nr].indices.contains(nc) && cells[nr][nc] == "#" {
                    cells[nr][nc] = "."
                    waiting.append((nr, nc))
                }
            }
        }
    }
    return islands
}
