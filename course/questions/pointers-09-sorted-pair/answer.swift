func sortedPair(_ numbers: [Int], _ target: Int) -> [Int] {
    var left = 0
    var right = numbers.count - 1
    while left < right {
        let sum = numbers[left] + numbers[right]
        if sum == target {
            return [left, right]
        }
        if sum < target {
            left += 1
        } else {
            right -= 1
        }
    }
    return []
}
