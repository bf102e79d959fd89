func bracketsMatch(_ text: String) -> Bool {
    var open: [Character: Int] = [:]
    let partner: [Character: Character] = [")": "(", "]": "[", "}": "{"]
    for character in text {
        if "([{".contains(character) {
            open[character, default: 0] += 1
        } else if let opening = partner[character] {
            open[opening, default: 0] -= 1
            if open[opening]! < 0 {
                return false
            }
        }
    }
    return open.values.allSatisfy { $0 == 0 }
}
