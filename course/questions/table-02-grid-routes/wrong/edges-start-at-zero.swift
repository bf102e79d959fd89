// Starts the top row at 0 routes except the corner, so the left column gets no routes.
func routes(rows: Int, columns: Int) -> Int {
    var row = Array(repeating: 0, count: columns)
    row[0] = 1
    for _ in 1..<rows {
        for column in 1..<columns {
            row[column] += row[column - 1]
        }
    }
    return row[columns - 1]
}
