func pairsAddingTo(_ numbers: [Int], _ k: Int) -> Int {
    var used = Array(repeating: false, count: numbers.count)
    var pairs = 0
    for first in numbers.indices where !used[first] {
        for second in first + 1..<numbers.count where !used[second] && numbers[first] + numbers[second] == k {
            used[first] = true
            used[second] = true
            pairs += 1
            break
        }
    }
    return pairs
}
