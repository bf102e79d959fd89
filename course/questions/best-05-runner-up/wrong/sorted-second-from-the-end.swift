func runnerUp(_ numbers: [Int]) -> Int? {
    let sorted = numbers.sorted()
    return sorted.count >= 2 ? sorted[sorted.count - 2] : nil
}
