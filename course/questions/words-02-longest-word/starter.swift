func longestWord(_ text: String) -> String {
    ""
}
