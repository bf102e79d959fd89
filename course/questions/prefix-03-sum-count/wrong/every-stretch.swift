func countSums(_ numbers: [Int], _ k: Int) -> Int {
    var count = 0
    for start in numbers.indices {
        var sum = 0
        for end in start..<numbers.count {
            sum += numbers[end]
            if sum == k {
                count += 1
            }
        }
    }
    return count
}
