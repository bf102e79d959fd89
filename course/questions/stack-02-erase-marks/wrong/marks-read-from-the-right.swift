func afterErasing(_ typed: String) -> String {
    var kept: [Character] = []
    var erase = 0
    for character in typed.reversed() {
        if character == "<" {
            erase += 1
        } else if erase > 0 {
            erase -= 1
        } else {
            kept.append(character)
        }
    }
    return String(kept)
}
