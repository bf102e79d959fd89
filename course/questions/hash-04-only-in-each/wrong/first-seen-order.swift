func onlyInEach(_ a: [Int], _ b: [Int]) -> [[Int]] {
    func only(_ from: [Int], notIn other: [Int]) -> [Int] {
        let excluded = Set(other)
        var listed = Set<Int>()
        return from.filter { !excluded.contains($0) && listed.insert($0).inserted }
    }
    return [only(a, notIn: b), only(b, notIn: a)]
}
