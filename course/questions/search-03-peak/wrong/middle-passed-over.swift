func anyPeak(_ numbers: [Int]) -> Int {
    var low = 0
    var high = numbers.count - 1
    while low < high {
        let middle = low + (high - low) / 2
        if numbers[middle] < numbers[middle + 1] {
            low = middle + 1
        } else {
            high = max(low, middle - 1)
        }
    }
    return low
}
