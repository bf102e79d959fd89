// Numbers people from 1, so person 0 is never looked at.
func trustedByAll(_ count: Int, _ trusts: [[Int]]) -> Int {
    var trustedBy = Array(repeating: 0, count: count + 1)
    var trusting = Array(repeating: 0, count: count + 1)
    for pair in trusts {
        trusting[pair[0]] += 1
        trustedBy[pair[1]] += 1
    }
    return (1..<count + 1).first { trustedBy[$0] == count - 1 && trusting[$0] == 0 } ?? -1
}
