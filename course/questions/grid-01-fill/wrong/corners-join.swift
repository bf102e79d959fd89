// Takes the eight cells around a cell as its neighbours, corners included.
func repainted(_ picture: [[Int]], row: Int, column: Int, to color: Int) -> [[Int]] {
    var picture = picture
    let old = picture[row][column]
    if old == color {
        return picture
    }
    var waiting = [(row, column)]
    picture[row][column] = color
    while let (r, c) = waiting.popLast() {
        for dr in -1...1 {
            for dc in -1...1 {
                let (nr, nc) = (r + dr, c + dc)
                if picture.indices.contains(nr) && picture[nr].indices.contains(nc) && picture[nr][nc] == old {
                    picture[nr][nc] = color
                    waiting.append((nr, nc))
                }
            }
        }
    }
    return picture
}
