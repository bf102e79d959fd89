func largest(_ numbers: [Int]) -> Int? {
    var best = Int.min
    for number in numbers where number > best {
        best = number
    }
    return best == Int.min ? nil : best
}
