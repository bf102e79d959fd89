func isSubsequence(_ small: String, of big: String) -> Bool {
    big.contains(small)
}
