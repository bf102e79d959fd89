func commonStart(_ words: [String]) -> String {
    guard var start = words.first else { return "" }
    for word in words.dropFirst() {
        while !word.hasPrefix(start) {
            start.removeLast()
        }
    }
    return start
}
