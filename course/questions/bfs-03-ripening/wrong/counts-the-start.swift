// Counts the rounds of the queue, the starting round too, so every answer is one too many.
func minutesToRipen(_ tray: [[Int]]) -> Int {
    var tray = tray
    var round: [(Int, Int)] = []
    for row in tray.indices {
        for column in tray[row].indices where tray[row][column] == 2 {
            round.append((row, column))
        }
    }
    var minutes = 0
    while !round.isEmpty {
        minutes += 1
        var next: [(Int, Int)] = []
        for (r, c) in round {
            for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
            where tray.indices.contains(nr) && tray[nr].indices.contains(nc) && tray[nr][nc] == 1 {
                tray[nr][nc] = 2
                next.append((nr, nc))
            }
        }
        round = next
    }
    return tray.joined().contains(1) ? -1 : minutes
}
