func expanded(_ packed: String) -> String {
    var result = ""
    var letter: Character?
    var count = 0
    for character in packed {
        if character.isNumber {
            count = count * 10 + Int(String(character))!
        } else {
            if let letter {
                result += String(repeating: letter, count: max(count, 1))
            }
            letter = character
            count = 0
        }
    }
    return result
}
