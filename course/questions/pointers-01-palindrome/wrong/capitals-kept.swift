func isPalindrome(_ text: String) -> Bool {
    let kept = Array(text.filter { $0.isLetter || $0.isNumber })
    var left = 0
    var right = kept.count - 1
    while left < right {
        if kept[left] != kept[right] {
            return false
        }
        left += 1
        right -= 1
    }
    return true
}
