func largest(_ numbers: [Int]) -> Int? {
    if numbers.isEmpty {
        return nil
    }
    var best = 0
    for number in numbers where number > best {
        best = number
    }
    return best
}
