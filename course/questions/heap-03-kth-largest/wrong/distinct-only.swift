// Drops repeated numbers before counting places.
func kthLargest(_ numbers: [Int], _ k: Int) -> Int {
    let distinct = Array(Set(numbers)).sorted(by: >)
    return distinct[min(k, distinct.count) - 1]
}
