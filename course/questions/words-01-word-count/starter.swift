func wordCount(_ text: String) -> Int {
    text.isEmpty ? 0 : 1
}
