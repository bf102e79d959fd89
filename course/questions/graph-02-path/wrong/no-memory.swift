// Walks without remembering where it has been: a loop of roads never ends.
func connected(_ count: Int, _ roads: [[Int]], from start: Int, to goal: Int) -> Bool {
    var neighbours = Array(repeating: [Int](), count: count)
    for road in roads {
        neighbours[road[0]].append(road[1])
        neighbours[road[1]].append(road[0])
    }
    func walk(_ town: Int, _ cameFrom: Int) -> Bool {
        if town == goal {
            return true
        }
        return neighbours[town].contains { $0 != cameFrom && walk($0, town) }
    }
    return walk(start, -1)
}
