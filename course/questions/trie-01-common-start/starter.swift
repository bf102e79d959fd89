func commonStart(_ words: [String]) -> String {
    words.first ?? ""
}
