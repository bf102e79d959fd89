func balanceIndex(_ numbers: [Int]) -> Int {
    let total = numbers.reduce(0, +)
    var left = 0
    for index in numbers.indices.dropLast() {
        if left == total - left - numbers[index] {
            return index
        }
        left += numbers[index]
    }
    return -1
}
