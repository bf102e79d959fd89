func repeatedRowPairs(_ grid: [[Int]]) -> Int {
    var counts: [[Int]: Int] = [:]
    for row in grid {
        counts[row, default: 0] += 1
    }
    return counts.values.filter { $0 > 1 }.reduce(0, +)
}
