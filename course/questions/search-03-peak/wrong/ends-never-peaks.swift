func anyPeak(_ numbers: [Int]) -> Int {
    for index in numbers.indices.dropFirst().dropLast()
    where numbers[index] > numbers[index - 1] && numbers[index] > numbers[index + 1] {
        return index
    }
    return 0
}
