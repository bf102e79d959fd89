// Compares only the first two words.
func commonStart(_ words: [String]) -> String {
    guard let first = words.first else { return "" }
    guard words.count > 1 else { return first }
    return String(zip(first, words[1]).prefix { $0 == $1 }.map { $0.0 })
}
