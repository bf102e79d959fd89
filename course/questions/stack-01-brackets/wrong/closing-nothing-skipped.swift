func bracketsMatch(_ text: String) -> Bool {
    let partner: [Character: Character] = [")": "(", "]": "[", "}": "{"]
    var open: [Character] = []
    for character in text {
        if "([{".contains(character) {
            open.append(character)
        } else if let wanted = partner[character], let top = open.popLast(), top != wanted {
            return false
        }
    }
    return open.isEmpty
}
