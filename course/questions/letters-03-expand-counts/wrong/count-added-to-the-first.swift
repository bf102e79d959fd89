func expanded(_ packed: String) -> String {
    var result = ""
    var count = 0
    var letter: Character?
    for character in packed {
        if let digit = Int(String(character)) {
            count = count * 10 + digit
            continue
        }
        if let letter {
            result += String(repeating: letter, count: count + 1)
        }
        letter = character
        count = 0
    }
    if let letter {
        result += String(repeating: letter, count: count + 1)
    }
    return result
}
