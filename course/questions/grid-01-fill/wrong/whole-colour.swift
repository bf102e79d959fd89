// Paints every cell of the old colour, joined to the chosen cell or not.
func repainted(_ picture: [[Int]], row: Int, column: Int, to color: Int) -> [[Int]] {
    let old = picture[row][column]
    return picture.map { line in line.map { $0 == old ? color : $0 } }
}
