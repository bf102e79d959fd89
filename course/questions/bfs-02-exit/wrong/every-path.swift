// Tries every path that does not cross itself and keeps the shortest: right, but the paths
// through an open field are far too many.
func stepsOut(_ maze: [String], row: Int, column: Int) -> Int {
    var cells = maze.map(Array.init)
    let rows = cells.count
    let columns = cells[0].count
    var best = Int.max
    func walk(_ r: Int, _ c: Int, _ steps: Int) {
        if steps >= best {
            return
        }
        if steps > 0 && (r == 0 || r == rows - 1 || c == 0 || c == columns - 1) {
            best = steps
            return
        }
        cells[r][c] = "+"
        for (nr, nc) in [(r - 1, c), (r, c - 1), (r + 1, c), (r, c + 1)]
        where (0..<rows).contains(nr) && (0..<columns).contains(nc) && cells[nr][nc] == "." {
            walk(nr, nc, steps + 1)
        }
        cells[r][c] = "."
    }
    walk(row, column, 0)
    return best == Int.max ? -1 : best
}
