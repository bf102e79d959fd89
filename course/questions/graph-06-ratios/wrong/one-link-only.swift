// Answers from a single known ratio, either way round, and never follows a chain.
func ratios(_ known: [(String, String, Double)], _ asked: [(String, String)]) -> [Double] {
    let names = Set(known.flatMap { [$0.0, $0.1] })
    return asked.map { x, y in
        guard names.contains(x), names.contains(y) else { return -1 }
        if x == y {
            return 1
        }
        for (a, b, ratio) in known {
            if a == x && b == y { return ratio }
            if a == y && b == x { return 1 / ratio }
        }
        return -1
    }
}
