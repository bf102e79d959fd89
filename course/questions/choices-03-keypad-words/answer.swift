func keypadWords(_ keys: String) -> [String] {
    let letters: [Character: String] = [
        "2": "abc", "3": "def", "4": "ghi", "5": "jkl",
        "6": "mno", "7": "pqrs", "8": "tuv", "9": "wxyz",
    ]
    let pressed = Array(keys)
    guard !pressed.isEmpty else { return [] }
    var found: [String] = []
    var chosen = ""
    func choose(_ index: Int) {
        if index == pressed.count {
            found.append(chosen)
            return
        }
        for letter in letters[pressed[index], default: ""] {
            chosen.append(letter)
            choose(index + 1)
            chosen.removeLast()
        }
    }
    choose(0)
    return found
}
