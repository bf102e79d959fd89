func onlyInEach(_ a: [Int], _ b: [Int]) -> [[Int]] {
    let left = Set(a)
    let right = Set(b)
    return [left.subtracting(right).sorted(), right.subtracting(left).sorted()]
}
