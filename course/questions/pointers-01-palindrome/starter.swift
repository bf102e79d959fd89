func isPalindrome(_ text: String) -> Bool {
    false
}
