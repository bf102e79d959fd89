func repainted(_ picture: [[Int]], row: Int, column: Int, to color: Int) -> [[Int]] {
    var picture = picture
    picture[row][column] = color
    return picture
}
