// Counts places from 0, so it answers with the number after the k-th.
func kthLargest(_ numbers: [Int], _ k: Int) -> Int {
    let sorted = numbers.sorted(by: >)
    return sorted[min(k, sorted.count - 1)]
}
