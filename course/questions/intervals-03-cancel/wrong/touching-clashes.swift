// Treats a meeting that starts as another ends as a clash.
func fewestToCancel(_ meetings: [[Int]]) -> Int {
    var kept = 0
    var lastEnd = Int.min
    for meeting in meetings.sorted(by: { $0[1] < $1[1] }) where meeting[0] > lastEnd {
        kept += 1
        lastEnd = meeting[1]
    }
    return meetings.count - kept
}
