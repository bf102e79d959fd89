func withoutTwins(_ text: String) -> String {
    let characters = Array(text)
    var kept: [Character] = []
    var index = 0
    while index < characters.count {
        if index + 1 < characters.count && characters[index] == characters[index + 1] {
            index += 2
        } else {
            kept.append(characters[index])
            index += 1
        }
    }
    return String(kept)
}
