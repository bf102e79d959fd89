func isSubsequence(_ small: String, of big: String) -> Bool {
    var from = big.startIndex
    for letter in small {
        guard let found = big[from...].firstIndex(of: letter) else { return false }
        from = found
    }
    return true
}
