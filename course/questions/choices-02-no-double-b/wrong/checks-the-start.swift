// Looks at the word's first letter instead of its last before adding a "b".
func wordsWithoutDoubleB(length: Int) -> [String] {
    var found: [String] = []
    func grow(_ word: String) {
        if word.count == length {
            found.append(word)
            return
        }
        grow(word + "a")
        if !word.hasPrefix("b") {
            grow(word + "b")
        }
    }
    grow("")
    return found
}
