func runs(_ numbers: [Int]) -> [[Int]] {
    numbers.map { [$0, 1] }
}
