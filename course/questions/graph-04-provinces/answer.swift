func groupCount(_ linked: [[Int]]) -> Int {
    var reached = Array(repeating: false, count: linked.count)
    var groups = 0
    for town in linked.indices where !reached[town] {
        groups += 1
        reached[town] = true
        var waiting = [town]
        while let current = waiting.popLast() {
            for next in linked.indices where linked[current][next] == 1 && !reached[next] {
                reached[next] = true
                waiting.append(next)
            }
        }
    }
    return groups
}
