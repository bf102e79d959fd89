func balanceIndex(_ numbers: [Int]) -> Int {
    let total = numbers.reduce(0, +)
    var left = 0
    for (index, number) in numbers.enumerated() {
        if left == total - left - number {
            return index
        }
        left += number
    }
    return -1
}
