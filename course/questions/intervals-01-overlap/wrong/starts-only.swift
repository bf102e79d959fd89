// Looks only for two meetings that start at the same time.
func hasOverlap(_ meetings: [[Int]]) -> Bool {
    Set(meetings.map { $0[0] }).count < meetings.count
}
