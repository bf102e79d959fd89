func longestWord(_ text: String) -> String {
    var best = ""
    var word = ""
    for character in text + " " {
        if character != " " {
            word.append(character)
        } else {
            if word.count > best.count {
                best = word
            }
            word = ""
        }
    }
    return best
}
