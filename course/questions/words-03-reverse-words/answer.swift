func reversedWords(_ text: String) -> String {
    var words: [String] = []
    var word = ""
    for character in text + " " {
        if character != " " {
            word.append(character)
        } else if !word.isEmpty {
            words.append(word)
            word = ""
        }
    }
    return words.reversed().joined(separator: " ")
}
