func routes(rows: Int, columns: Int) -> Int {
    rows + columns - 2
}
