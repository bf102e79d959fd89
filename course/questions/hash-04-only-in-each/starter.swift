func onlyInEach(_ a: [Int], _ b: [Int]) -> [[Int]] {
    [a, b]
}
