// Spreads from the first ripe fruit only.
func minutesToRipen(_ tray: [[Int]]) -> Int {
    var tray = tray
    var queue: [(row: Int, column: Int, minute: Int)] = []
    for row in tray.indices {
        for column in tray[row].indices where tray[row][column] == 2 && queue.isEmpty {
            queue.append((row, column, 0))
        }
    }
    var minutes = 0
    var front = 0
    while front < queue.count {
        let (r, c, minute) = queue[front]
        front += 1
        minutes = minute
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where tray.indices.contains(nr) && tray[nr].indices.contains(nc) && tray[nr][nc] != 0 && tray[nr][nc] != 3 {
            tray[nr][nc] = 3
            queue.append((nr, nc, minute + 1))
        }
    }
    return tray.joined().contains(1) ? -1 : minutes
}
