// Starts with a last end of 0, as if no meeting could start before time 0.
func fewestToCancel(_ meetings: [[Int]]) -> Int {
    var kept = 0
    var lastEnd = 0
    for meeting in meetings.sorted(by: { $0[1] < $1[1] }) where meeting[0] >= lastEnd {
        kept += 1
        lastEnd = meeting[1]
    }
    return meetings.count - kept
}
