func afterErasing(_ typed: String) -> String {
    var kept: [Character] = []
    for character in typed {
        if character == "<" {
            _ = kept.popLast()
        } else {
            kept.append(character)
        }
    }
    return String(kept)
}
