func longestShared(_ a: String, _ b: String) -> Int {
    let (a, b) = (Array(a.utf8), Array(b.utf8))
    // One row of the table at a time: the answers for the first i letters of a.
    var previous = Array(repeating: 0, count: b.count + 1)
    for i in a.indices {
        var row = [0]
        for j in b.indices {
            row.append(a[i] == b[j] ? previous[j] + 1 : max(previous[j + 1], row[j]))
        }
        previous = row
    }
    return previous[b.count]
}
