func withoutTwins(_ text: String) -> String {
    var stack: [Character] = []
    for character in text {
        if let top = stack.last, top.lowercased() == character.lowercased() {
            stack.removeLast()
        } else {
            stack.append(character)
        }
    }
    return String(stack)
}
