func isSubsequence(_ small: String, of big: String) -> Bool {
    var left = Array(big)
    for letter in small {
        guard let found = left.firstIndex(of: letter) else { return false }
        left.remove(at: found)
    }
    return true
}
