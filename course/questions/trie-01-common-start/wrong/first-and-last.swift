// Compares the first and the last word as given, which only works once the words are sorted.
func commonStart(_ words: [String]) -> String {
    guard let first = words.first, let last = words.last else { return "" }
    return String(zip(first, last).prefix { $0 == $1 }.map { $0.0 })
}
