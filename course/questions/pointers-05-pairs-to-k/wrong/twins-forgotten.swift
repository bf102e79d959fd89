func pairsAddingTo(_ numbers: [Int], _ k: Int) -> Int {
    var counts: [Int: Int] = [:]
    for number in numbers {
        counts[number, default: 0] += 1
    }
    var pairs = 0
    for (number, count) in counts where number < k - number {
        pairs += min(count, counts[k - number, default: 0])
    }
    return pairs
}
