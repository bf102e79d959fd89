func insertionIndex(of target: Int, in sorted: [Int]) -> Int {
    var low = 0
    var high = sorted.count
    while low < high {
        let middle = low + (high - low) / 2
        if sorted[middle] <= target {
            low = middle + 1
        } else {
            high = middle
        }
    }
    return low
}
