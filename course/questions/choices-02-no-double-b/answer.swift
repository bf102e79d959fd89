func wordsWithoutDoubleB(length: Int) -> [String] {
    var found: [String] = []
    func grow(_ word: String) {
        if word.count == length {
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
