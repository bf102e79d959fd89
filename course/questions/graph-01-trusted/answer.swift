func trustedByAll(_ count: Int, _ trusts: [[Int]]) -> Int {
    var trustedBy = Array(repeating: 0, count: count)
    var trusting = Array(repeating: 0, count: count)
    for pair in trusts {
        trusting[pair[0]] += 1
        trustedBy[pair[1]] += 1
    }
    return (0..<count).first { trustedBy[$0] == count - 1 && trusting[$0] == 0 } ?? -1
}
