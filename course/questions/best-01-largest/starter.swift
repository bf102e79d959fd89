func largest(_ numbers: [Int]) -> Int? {
    nil
}
