// Counts the starting cell as a way out when it lies on the edge.
func stepsOut(_ maze: [String], row: Int, column: Int) -> Int {
    var cells = maze.map(Array.init)
    let rows = cells.count
    let columns = cells[0].count
    var queue = [(row: row, column: column, steps: 0)]
    var front = 0
    cells[row][column] = "+"
    while front < queue.count {
        let (r, c, steps) = queue[front]
        front += 1
        if r == 0 || r == rows - 1 || c == 0 || c == columns - 1 {
            return steps
        }
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where (0..<rows).contains(nr) && (0..<columns).contains(nc) && cells[nr][nc] == "." {
            cells[nr][nc] = "+"
            queue.append((nr, nc, steps + 1))
        }
    }
    return -1
}
