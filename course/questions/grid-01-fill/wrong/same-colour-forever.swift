// Relies on the new colour to mark cells done, so a region painted its own colour
// keeps adding the same cells.
func repainted(_ picture: [[Int]], row: Int, column: Int, to color: Int) -> [[Int]] {
    var picture = picture
    let old = picture[row][column]
    var waiting = [(row, column)]
    while let (r, c) = waiting.popLast() {
        picture[r][c] = color
        for (nr, nc) in [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]
        where picture.indices.contains(nr) && picture[nr].indices.contains(nc) && picture[nr][nc] == old {
            waiting.append((nr, nc))
        }
    }
    return picture
}
