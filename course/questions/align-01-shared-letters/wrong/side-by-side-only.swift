// Finds the longest stretch of letters standing together in both words.
func longestShared(_ a: String, _ b: String) -> Int {
    let (a, b) = (Array(a), Array(b))
    var best = 0
    var previous = Array(repeating: 0, count: b.count + 1)
    for i in a.indices {
        var row = [0]
        for j in b.indices {
            row.append(a[i] == b[j] ? previous[j] + 1 : 0)
            best = max(best, row[j + 1])
        }
        previous = row
    }
    return best
}
