// Compares every pair of meetings: right, but n times n comparisons.
func hasOverlap(_ meetings: [[Int]]) -> Bool {
    for i in meetings.indices {
        for j in meetings.indices where j > i {
            if meetings[i][0] < meetings[j][1] && meetings[j][0] < meetings[i][1] {
                return true
            }
        }
    }
    return false
}
