// Stops making lists once nothing matches, so the later letters get no list at all.
func suggestions(_ names: [String], typing word: String) -> [[String]] {
    let sorted = names.sorted()
    var lists: [[String]] = []
    var typed = ""
    for letter in word {
        typed.append(letter)
        let matches = Array(sorted.filter { $0.hasPrefix(typed) }.prefix(3))
        if matches.isEmpty {
            break
        }
        lists.append(matches)
    }
    return lists
}
