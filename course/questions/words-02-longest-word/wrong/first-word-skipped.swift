func longestWord(_ text: String) -> String {
    let words = text.split(separator: " ")
    var best = ""
    for word in words.dropFirst() where word.count > best.count {
        best = String(word)
    }
    return best
}
