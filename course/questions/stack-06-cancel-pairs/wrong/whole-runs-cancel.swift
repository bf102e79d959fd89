func withoutTwins(_ text: String) -> String {
    var stack: [Character] = []
    var cancelled: Character?
    for character in text {
        if stack.last == character || cancelled == character {
            if stack.last == character {
                stack.removeLast()
            }
            cancelled = character
        } else {
            stack.append(character)
            cancelled = nil
        }
    }
    return String(stack)
}
