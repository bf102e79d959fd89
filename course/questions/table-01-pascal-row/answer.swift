func pascalRow(_ n: Int) -> [Int] {
    var row = [1]
    for _ in 0..<n {
        var next = [1]
        for i in 1..<row.count {
            next.append(row[i - 1] + row[i])
        }
        next.append(1)
        row = next
    }
    return row
}
