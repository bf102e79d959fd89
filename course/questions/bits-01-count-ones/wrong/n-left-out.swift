// Stops before n, leaving its count out.
func onesCounts(upTo n: Int) -> [Int] {
    var counts = [0]
    for i in stride(from: 1, to: n, by: 1) {
        counts.append(counts[i >> 1] + (i & 1))
    }
    return counts
}
