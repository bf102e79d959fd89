// Finds the most meetings that can stay by trying, for each meeting, every earlier one
// before it: right, but n times n steps.
func fewestToCancel(_ meetings: [[Int]]) -> Int {
    let sorted = meetings.sorted { $0[1] < $1[1] }
    var most = Array(repeating: 1, count: sorted.count)
    for i in sorted.indices {
        for j in 0..<i where sorted[j][1] <= sorted[i][0] {
            most[i] = max(most[i], most[j] + 1)
        }
    }
    return sorted.count - (most.max() ?? 0)
}
