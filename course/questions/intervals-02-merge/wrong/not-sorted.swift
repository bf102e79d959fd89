// Merges in the order given, without sorting first.
func merged(_ ranges: [[Int]]) -> [[Int]] {
    var result: [[Int]] = []
    for range in ranges {
        if let last = result.last, range[0] <= last[1] && last[0] <= range[1] {
            result[result.count - 1] = [min(last[0], range[0]), max(last[1], range[1])]
        } else {
            result.append(range)
        }
    }
    return result
}
