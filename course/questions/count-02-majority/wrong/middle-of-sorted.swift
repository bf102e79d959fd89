func majority(_ numbers: [Int]) -> Int? {
    let sorted = numbers.sorted()
    return sorted.isEmpty ? nil : sorted[sorted.count / 2]
}
