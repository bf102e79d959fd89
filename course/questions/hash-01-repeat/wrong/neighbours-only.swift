func hasRepeat(_ numbers: [Int]) -> Bool {
    for index in numbers.indices.dropLast() where numbers[index] == numbers[index + 1] {
        return true
    }
    return false
}
