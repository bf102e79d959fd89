func loneNumber(_ numbers: [Int]) -> Int {
    numbers[0]
}
