func withoutTwins(_ text: String) -> String {
    var stack: [Character] = []
    for character in text {
        if stack.last == character {
            stack.removeLast()
        } else {
            stack.append(character)
        }
    }
    return String(stack)
}
