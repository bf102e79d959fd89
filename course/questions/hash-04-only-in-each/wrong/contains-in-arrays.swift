func onlyInEach(_ a: [Int], _ b: [Int]) -> [[Int]] {
    var onlyA: [Int] = []
    for value in a where !b.contains(value) && !onlyA.contains(value) {
        onlyA.append(value)
    }
    var onlyB: [Int] = []
    for value in b where !a.contains(value) && !onlyB.contains(value) {
        onlyB.append(value)
    }
    return [onlyA.sorted(), onlyB.sorted()]
}
