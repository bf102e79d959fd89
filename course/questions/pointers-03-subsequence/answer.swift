func isSubsequence(_ small: String, of big: String) -> Bool {
    var wanted = small.startIndex
    for letter in big where wanted != small.endIndex {
        if letter == small[wanted] {
            wanted = small.index(after: wanted)
        }
    }
    return wanted == small.endIndex
}
