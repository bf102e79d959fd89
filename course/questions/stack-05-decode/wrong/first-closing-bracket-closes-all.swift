func unpacked(_ packed: String) -> String {
    var result = ""
    var count = 0
    var inside = ""
    var open = false
    for character in packed {
        if !open, let digit = character.wholeNumberValue {
            count = count * 10 + digit
        } else if character == "[" && !open {
            open = true
        } else if character == "]" && open {
            result += String(repeating: inside, count: count)
            inside = ""
            count = 0
            open = false
        } else if open {
            inside.append(character)
        } else {
            result.append(character)
        }
    }
    return result
}
