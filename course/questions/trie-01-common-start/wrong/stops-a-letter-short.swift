// Counts the shared letters but returns one letter fewer.
func commonStart(_ words: [String]) -> String {
    guard let first = words.first else { return "" }
    var shared = first.count
    for word in words {
        shared = min(shared, zip(first, word).prefix { $0 == $1 }.count)
    }
    return String(first.prefix(max(shared - 1, 0)))
}
