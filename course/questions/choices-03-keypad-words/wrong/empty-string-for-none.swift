// Starts from one empty string and grows it, so no keys give [""] instead of nothing.
func keypadWords(_ keys: String) -> [String] {
    let letters: [Character: String] = [
        "2": "abc", "3": "def", "4": "ghi", "5": "jkl",
        "6": "mno", "7": "pqrs", "8": "tuv", "9": "wxyz",
    ]
    var found = [""]
    for key in keys {
        found = found.flatMap { start in letters[key, default: ""].map { start + String($0) } }
    }
    return found
}
