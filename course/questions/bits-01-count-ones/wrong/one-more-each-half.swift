// Always adds one to the count of the half, forgetting that an even number ends in 0.
func onesCounts(upTo n: Int) -> [Int] {
    var counts = [0]
    for i in stride(from: 1, through: n, by: 1) {
        counts.append(counts[i >> 1] + 1)
    }
    return counts
}
