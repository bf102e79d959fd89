func isSubsequence(_ small: String, of big: String) -> Bool {
    let wanted = Array(small)
    let letters = Array(big)
    var next = 0
    var index = 0
    while index < letters.count - 1 && next < wanted.count {
        if letters[index] == wanted[next] {
            next += 1
        }
        index += 1
    }
    return next == wanted.count
}
