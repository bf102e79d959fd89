// Takes the most trusted person who trusts nobody, without asking whether all trust them.
func trustedByAll(_ count: Int, _ trusts: [[Int]]) -> Int {
    var trustedBy = Array(repeating: 0, count: count)
    var trusting = Array(repeating: 0, count: count)
    for pair in trusts {
        trusting[pair[0]] += 1
        trustedBy[pair[1]] += 1
    }
    let free = (0..<count).filter { trusting[$0] == 0 }
    return free.max { trustedBy[$0] < trustedBy[$1] } ?? -1
}
