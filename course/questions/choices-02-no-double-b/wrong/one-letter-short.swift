// Stops one letter early.
func wordsWithoutDoubleB(length: Int) -> [String] {
    var found: [String] = []
    func grow(_ word: String) {
        if word.count >= length - 1 {
            found.append(word)
            return
        }
        grow(word + "a")
        if !word.hasSuffix("b") {
            grow(word + "b")
        }
    }
    grow("")
    return found
}
