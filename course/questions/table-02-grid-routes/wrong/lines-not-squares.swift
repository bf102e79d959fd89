// Counts moves along the grid's lines instead of between its squares, one move too many
// each way.
func routes(rows: Int, columns: Int) -> Int {
    var row = Array(repeating: 1, count: columns + 1)
    for _ in 0..<rows {
        for column in 1...columns {
            row[column] += row[column - 1]
        }
    }
    return row[columns]
}
