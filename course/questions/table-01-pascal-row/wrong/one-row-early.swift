// Counts rows from 1, so it returns the row before the one asked for.
func pascalRow(_ n: Int) -> [Int] {
    var row = [1]
    for _ in 1..<max(n, 1) {
        var next = [1]
        for i in 1..<row.count {
            next.append(row[i - 1] + row[i])
        }
        next.append(1)
        row = next
    }
    return row
}
