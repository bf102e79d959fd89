func suggestions(_ names: [String], typing word: String) -> [[String]] {
    let sorted = names.sorted()
    var lists: [[String]] = []
    var typed = ""
    for letter in word {
        typed.append(letter)
        // The first name not smaller than what was typed starts the stretch of matches.
        var low = 0
        var high = sorted.count
        while low < high {
            let middle = (low + high) / 2
            if sorted[middle] < typed {
                low = middle + 1
            } else {
                high = middle
            }
        }
        lists.append(Array(sorted[low...].prefix(3).prefix { $0.hasPrefix(typed) }))
    }
    return lists
}
