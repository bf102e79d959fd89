func largest(_ numbers: [Int]) -> Int? {
    guard var best = numbers.first else { return nil }
    for number in numbers where number > best {
        best = number
    }
    return best
}
