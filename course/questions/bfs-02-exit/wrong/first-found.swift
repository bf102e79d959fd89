// Walks deep first, up before down, and answers with the first way out it comes to.
func stepsOut(_ maze: [String], row: Int, column: Int) -> Int {
    var cells = maze.map(Array.init)
    let rows = cells.count
    let columns = cells[0].count
    func walk(_ r: Int, _ c: Int, _ steps: Int) -> Int {
        cells[r][c] = "+"
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where (0..<rows).contains(nr) && (0..<columns).contains(nc) && cells[nr][nc] == "." {
            if nr == 0 || nr == rows - 1 || nc == 0 || nc == columns - 1 {
                return steps + 1
            }
            let found = walk(nr, nc, steps + 1)
            if found != -1 {
                return found
            }
        }
        return -1
    }
    return walk(row, column, 0)
}
