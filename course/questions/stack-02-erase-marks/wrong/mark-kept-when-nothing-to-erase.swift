func afterErasing(_ typed: String) -> String {
    var kept: [Character] = []
    for character in typed {
        if character == "<", let last = kept.last, last != "<" {
            kept.removeLast()
        } else {
            kept.append(character)
        }
    }
    return String(kept)
}
