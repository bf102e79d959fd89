// Matches each letter of a at its first chance in b, after the last match.
func longestShared(_ a: String, _ b: String) -> Int {
    let b = Array(b)
    var next = 0
    var matched = 0
    for letter in a {
        if let found = b[next...].firstIndex(of: letter) {
            matched += 1
            next = found + 1
        }
    }
    return matched
}
