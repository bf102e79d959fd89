// Takes the first three matches in the order the names were given, without sorting.
func suggestions(_ names: [String], typing word: String) -> [[String]] {
    var lists: [[String]] = []
    var typed = ""
    for letter in word {
        typed.append(letter)
        lists.append(Array(names.filter { $0.hasPrefix(typed) }.prefix(3)))
    }
    return lists
}
