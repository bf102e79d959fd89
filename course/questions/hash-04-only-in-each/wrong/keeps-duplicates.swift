func onlyInEach(_ a: [Int], _ b: [Int]) -> [[Int]] {
    let left = Set(a)
    let right = Set(b)
    return [a.filter { !right.contains($0) }.sorted(), b.filter { !left.contains($0) }.sorted()]
}
