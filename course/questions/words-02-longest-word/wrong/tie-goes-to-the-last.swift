func longestWord(_ text: String) -> String {
    var best = ""
    for word in text.split(separator: " ") where word.count >= best.count {
        best = String(word)
    }
    return best
}
