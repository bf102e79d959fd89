// Suggests names that hold what was typed anywhere, not only at the start.
func suggestions(_ names: [String], typing word: String) -> [[String]] {
    let sorted = names.sorted()
    var lists: [[String]] = []
    var typed = ""
    for letter in word {
        typed.append(letter)
        lists.append(Array(sorted.filter { $0.contains(typed) }.prefix(3)))
    }
    return lists
}
