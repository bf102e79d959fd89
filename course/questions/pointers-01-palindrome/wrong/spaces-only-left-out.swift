func isPalindrome(_ text: String) -> Bool {
    let kept = Array(text.lowercased().filter { $0 != " " })
    return kept == kept.reversed()
}
