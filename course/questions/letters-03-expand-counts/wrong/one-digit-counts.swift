func expanded(_ packed: String) -> String {
    var result = ""
    let characters = Array(packed)
    var index = 0
    while index < characters.count {
        let letter = characters[index]
        if index + 1 < characters.count, let count = Int(String(characters[index + 1])) {
            result += String(repeating: letter, count: count)
            index += 2
        } else {
            result.append(letter)
            index += 1
        }
    }
    return result
}
