func trustedByAll(_ count: Int, _ trusts: [[Int]]) -> Int {
    -1
}
