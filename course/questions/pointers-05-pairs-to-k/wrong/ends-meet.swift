func pairsAddingTo(_ numbers: [Int], _ k: Int) -> Int {
    let sorted = numbers.sorted()
    var left = 0
    var right = sorted.count - 1
    var pairs = 0
    while left <= right {
        let sum = sorted[left] + sorted[right]
        if sum == k {
            pairs += 1
            left += 1
            right -= 1
        } else if sum < k {
            left += 1
        } else {
            right -= 1
        }
    }
    return pairs
}
