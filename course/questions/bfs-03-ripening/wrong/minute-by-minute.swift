// Plays the tray minute by minute, looking at every place each minute: right, but a long
// row takes as many looks as places times minutes.
func minutesToRipen(_ tray: [[Int]]) -> Int {
    var tray = tray
    var minutes = 0
    while true {
        var next = tray
        var changed = false
        for r in tray.indices {
            for c in tray[r].indices where tray[r][c] == 1 {
                let near = [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)].contains { nr, nc in
                    tray.indices.contains(nr) && tray[nr].indices.contains(nc) && tray[nr][nc] == 2
                }
                if near {
                    next[r][c] = 2
                    changed = true
                }
            }
        }
        if !changed {
            break
        }
        tray = next
        minutes += 1
    }
    return tray.joined().contains(1) ? -1 : minutes
}
