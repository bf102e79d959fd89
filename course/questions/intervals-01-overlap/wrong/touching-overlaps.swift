// Counts a meeting that starts as another ends as an overlap.
func hasOverlap(_ meetings: [[Int]]) -> Bool {
    let sorted = meetings.sorted { $0[0] < $1[0] }
    return sorted.indices.dropFirst().contains { sorted[$0][0] <= sorted[$0 - 1][1] }
}
