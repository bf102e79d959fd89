func loneNumber(_ numbers: [Int]) -> Int {
    numbers.reduce(0, ^)
}
