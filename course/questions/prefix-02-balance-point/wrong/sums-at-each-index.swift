func balanceIndex(_ numbers: [Int]) -> Int {
    for index in numbers.indices {
        let left = numbers[..<index].reduce(0, +)
        let right = numbers[(index + 1)...].reduce(0, +)
        if left == right {
            return index
        }
    }
    return -1
}
