func wordsWithoutDoubleB(length: Int) -> [String] {
    [String(repeating: "a", count: length)]
}
