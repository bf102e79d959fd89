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
        where picture.indices.contains(nr) && picture[nr].indices.contains(nc) && picture[nr][nc] == old {
            picture[nr][nc] = color
            waiting.append((nr, nc))
        }
    }
    return picture
}
