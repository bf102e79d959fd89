func expanded(_ packed: String) -> String {
    var result = ""
    var letter: Character?
    var count = 0
    func writeLetter() {
        if let letter {
            result += String(repeating: letter, count: max(count, 1))
        }
    }
    for character in packed {
        if character.isNumber {
            count = count * 10 + Int(String(character))!
        } else {
            writeLetter()
            letter = character
            count = 0
        }
    }
    writeLetter()
    return result
}
