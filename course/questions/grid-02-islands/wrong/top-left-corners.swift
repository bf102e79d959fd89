// Counts the land cells with no land above and none to the left, as if each island had
// one such corner.
func islandCount(_ map: [String]) -> Int {
    let cells = map.map(Array.init)
    var islands = 0
    for row in cells.indices {
        for column in cells[row].indices where cells[row][column] == "#" {
            let above = row > 0 && cells[row - 1][column] == "#"
            let left = column > 0 && cells[row][column - 1] == "#"
            if !above && !left {
                islands += 1
            }
        }
    }
    return islands
}
