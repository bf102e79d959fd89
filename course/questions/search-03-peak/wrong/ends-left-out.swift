func anyPeak(_ numbers: [Int]) -> Int {
    var low = 1
    var high = numbers.count - 2
    while low < high {
        let middle = low + (high - low) / 2
        if numbers[middle] < numbers[middle + 1] {
            low = middle + 1
        } else {
            high = middle
        }
    }
    return low
}
