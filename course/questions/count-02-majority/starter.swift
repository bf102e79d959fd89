func majority(_ numbers: [Int]) -> Int? {
    nil
}
