// The bounds stop one short: the last row and the last column are never reached.
func repainted(_ picture: [[Int]], row: Int, column: Int, to color: Int) -> [[Int]] {
    var picture = picture
    let old = picture[row][column]
    if old == color {
        return picture
    }
    var waiting = [(row, column)]
    picture[row][column] = color
    while let (r, c) = waiting.popLast() {
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where nr >= 0 && nr < picture.count - 1 && nc >= 0 && nc < picture[0].count - 1 && picture[nr][nc] == old {
            picture[nr][nc] = color
            waiting.append((nr, nc))
        }
    }
    return picture
}
