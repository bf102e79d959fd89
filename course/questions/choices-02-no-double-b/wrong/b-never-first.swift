// Also refuses a "b" at the start of the word, as if a "b" always needed an "a" before it.
func wordsWithoutDoubleB(length: Int) -> [String] {
    var found: [String] = []
    func grow(_ word: String) {
        if word.count == length {
            found.append(word)
            return
        }
        grow(word + "a")
        if word.hasSuffix("a") {
            grow(word + "b")
        }
    }
    grow("")
    return found
}
