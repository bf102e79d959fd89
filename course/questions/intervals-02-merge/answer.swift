func merged(_ ranges: [[Int]]) -> [[Int]] {
    var result: [[Int]] = []
    for range in ranges.sorted(by: { $0[0] < $1[0] }) {
        if let last = result.last, range[0] <= last[1] {
            result[result.count - 1][1] = max(last[1], range[1])
        } else {
            result.append(range)
        }
    }
    return result
}
