func reversedWords(_ text: String) -> String {
    text.split(separator: " ", omittingEmptySubsequences: false).reversed().joined(separator: " ")
}
