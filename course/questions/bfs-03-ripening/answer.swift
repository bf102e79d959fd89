func minutesToRipen(_ tray: [[Int]]) -> Int {
    var tray = tray
    var unripe = 0
    var queue: [(row: Int, column: Int, minute: Int)] = []
    for row in tray.indices {
        for column in tray[row].indices {
            if tray[row][column] == 2 {
                queue.append((row, column, 0))
            } else if tray[row][column] == 1 {
                unripe += 1
            }
        }
    }
    var minutes = 0
    var front = 0
    while front < queue.count {
        let (r, c, minute) = queue[front]
        front += 1
        minutes = minute
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where tray.indices.contains(nr) && tray[nr].indices.contains(nc) && tray[nr][nc] == 1 {
            tray[nr][nc] = 2
            unripe -= 1
            queue.append((nr, nc, minute + 1))
        }
    }
    return unripe == 0 ? minutes : -1
}
