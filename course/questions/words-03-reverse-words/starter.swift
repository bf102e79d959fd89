func reversedWords(_ text: String) -> String {
    text
}
