func balanceIndex(_ numbers: [Int]) -> Int {
    let total = numbers.reduce(0, +)
    var left = 0
    for (index, number) in numbers.enumerated() {
        left += number
        if left == total - left {
            return index
        }
    }
    return -1
}
