// Checks that everyone trusts the person, but not that the person trusts nobody.
func trustedByAll(_ count: Int, _ trusts: [[Int]]) -> Int {
    var trustedBy = Array(repeating: 0, count: count)
    for pair in trusts {
        trustedBy[pair[1]] += 1
    }
    return (0..<count).first { trustedBy[$0] == count - 1 } ?? -1
}
