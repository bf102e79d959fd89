func stepsOut(_ maze: [String], row: Int, column: Int) -> Int {
    var cells = maze.map(Array.init)
    let rows = cells.count
    let columns = cells[0].count
    cells[row][column] = "+"
    var queue = [(row: row, column: column, steps: 0)]
    var front = 0
    while front < queue.count {
        let (r, c, steps) = queue[front]
        front += 1
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where (0..<rows).contains(nr) && (0..<columns).contains(nc) && cells[nr][nc] == "." {
            if nr == 0 || nr == rows - 1 || nc == 0 || nc == columns - 1 {
                return steps + 1
            }
            cells[nr][nc] = "+"
            queue.append((nr, nc, steps + 1))
        }
    }
    return -1
}
