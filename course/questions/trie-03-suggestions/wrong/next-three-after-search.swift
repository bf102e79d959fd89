// Finds the stretch by binary search but takes the next three names whether or not they
// match.
func suggestions(_ names: [String], typing word: String) -> [[String]] {
    let sorted = names.sorted()
    var lists: [[String]] = []
    var typed = ""
    for letter in word {
        typed.append(letter)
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
        lists.append(Array(sorted[low...].prefix(3)))
    }
    return lists
}
