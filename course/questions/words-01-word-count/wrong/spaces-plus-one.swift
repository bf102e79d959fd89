func wordCount(_ text: String) -> Int {
    text.isEmpty ? 0 : text.filter { $0 == " " }.count + 1
}
