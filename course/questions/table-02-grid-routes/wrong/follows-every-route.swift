// Right, but follows every route to its end: the work is the count itself.
func routes(rows: Int, columns: Int) -> Int {
    func from(_ row: Int, _ column: Int) -> Int {
        if row == rows - 1 || column == columns - 1 {
            return 1
        }
        return from(row + 1, column) + from(row, column + 1)
    }
    return from(0, 0)
}
