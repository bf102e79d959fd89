func suggestions(_ names: [String], typing word: String) -> [[String]] {
    []
}
