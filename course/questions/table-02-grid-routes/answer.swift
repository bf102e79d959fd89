func routes(rows: Int, columns: Int) -> Int {
    // One row of the table at a time: the routes to each square of the current row.
    var row = Array(repeating: 1, count: columns)
    for _ in 1..<rows {
        for column in 1..<columns {
            row[column] += row[column - 1]
        }
    }
    return row[columns - 1]
}
