// Marks a town's direct neighbours, but not their neighbours in turn.
func groupCount(_ linked: [[Int]]) -> Int {
    var reached = Array(repeating: false, count: linked.count)
    var groups = 0
    for town in linked.indices where !reached[town] {
        groups += 1
        for next in linked.indices where linked[town][next] == 1 {
            reached[next] = true
        }
    }
    return groups
}
