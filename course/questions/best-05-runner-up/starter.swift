func runnerUp(_ numbers: [Int]) -> Int? {
    numbers.max()
}
