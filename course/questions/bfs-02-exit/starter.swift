func stepsOut(_ maze: [String], row: Int, column: Int) -> Int {
    -1
}
