func wordCount(_ text: String) -> Int {
    text.isEmpty ? 0 : text.split(separator: " ", omittingEmptySubsequences: false).count
}
