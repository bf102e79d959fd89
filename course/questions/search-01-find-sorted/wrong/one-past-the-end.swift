func indexOf(_ target: Int, in sorted: [Int]) -> Int {
    var low = 0
    var high = sorted.count
    while low <= high {
        let middle = low + (high - low) / 2
        if sorted[middle] == target {
            return middle
        } else if sorted[middle] < target {
            low = middle + 1
        } else {
            high = middle - 1
        }
    }
    return -1
}
