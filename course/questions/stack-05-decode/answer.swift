func unpacked(_ packed: String) -> String {
    var stack: [(text: String, count: Int)] = []
    var text = ""
    var count = 0
    for character in packed {
        if let digit = character.wholeNumberValue {
            count = count * 10 + digit
        } else if character == "[" {
            stack.append((text, count))
            text = ""
            count = 0
        } else if character == "]" {
            let (before, times) = stack.removeLast()
            text = before + String(repeating: text, count: times)
        } else {
            text.append(character)
        }
    }
    return text
}
