func countSums(_ numbers: [Int], _ k: Int) -> Int {
    var left = 0
    var sum = 0
    var count = 0
    for right in numbers.indices {
        sum += numbers[right]
        while sum > k && left < right {
            sum -= numbers[left]
            left += 1
        }
        if sum == k {
            count += 1
        }
    }
    return count
}
