func onlyInEach(_ a: [Int], _ b: [Int]) -> [[Int]] {
    let left = Set(a)
    let right = Set(b)
    return [Array(left.subtracting(right)), Array(right.subtracting(left))]
}
