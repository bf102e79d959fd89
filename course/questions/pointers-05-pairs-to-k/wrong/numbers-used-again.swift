func pairsAddingTo(_ numbers: [Int], _ k: Int) -> Int {
    var seen: [Int: Int] = [:]
    var pairs = 0
    for number in numbers {
        if seen[k - number, default: 0] > 0 {
            pairs += 1
        }
        seen[number, default: 0] += 1
    }
    return pairs
}
