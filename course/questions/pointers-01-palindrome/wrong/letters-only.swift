func isPalindrome(_ text: String) -> Bool {
    let kept = Array(text.lowercased().filter { $0.isLetter })
    return kept == kept.reversed()
}
