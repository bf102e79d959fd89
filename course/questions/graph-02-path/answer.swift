func connected(_ count: Int, _ roads: [[Int]], from start: Int, to goal: Int) -> Bool {
    var neighbours = Array(repeating: [Int](), count: count)
    for road in roads {
        neighbours[road[0]].append(road[1])
        neighbours[road[1]].append(road[0])
    }
    var reached = Array(repeating: false, count: count)
    reached[start] = true
    var waiting = [start]
    while let town = waiting.popLast() {
        if town == goal {
            return true
        }
        for next in neighbours[town] where !reached[next] {
            reached[next] = true
            waiting.append(next)
        }
    }
    return false
}
