func vowelsReversed(_ text: String) -> String {
    let vowels: Set<Character> = ["a", "e", "i", "o", "u", "A", "E", "I", "O", "U"]
    var letters = Array(text)
    var left = 0
    var right = letters.count - 1
    while left < right {
        if !vowels.contains(letters[left]) {
            left += 1
        } else if !vowels.contains(letters[right]) {
            right -= 1
        } else {
            letters.swapAt(left, right)
            left += 1
            right -= 1
        }
    }
    return String(letters)
}
