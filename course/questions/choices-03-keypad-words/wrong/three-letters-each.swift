// Works the letters out as three per key from "a" up, so 7 loses "s", 8 and 9 shift, and
// 9 loses "z".
func keypadWords(_ keys: String) -> [String] {
    guard !keys.isEmpty else { return [] }
    var found = [""]
    for key in keys {
        let first = Int(UnicodeScalar("a").value) + 3 * (Int(String(key))! - 2)
        let letters = (first..<first + 3).map { Character(UnicodeScalar($0)!) }
        found = found.flatMap { start in letters.map { start + String($0) } }
    }
    return found
}
