func ratios(_ known: [(String, String, Double)], _ asked: [(String, String)]) -> [Double] {
    asked.map { _ in -1 }
}
