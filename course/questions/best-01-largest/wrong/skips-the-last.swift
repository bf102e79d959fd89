func largest(_ numbers: [Int]) -> Int? {
    guard var best = numbers.first else { return nil }
    for index in 0..<numbers.count - 1 where numbers[index] > best {
        best = numbers[index]
    }
    return best
}
