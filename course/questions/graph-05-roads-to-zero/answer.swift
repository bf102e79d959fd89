func roadsToTurn(_ count: Int, _ roads: [[Int]]) -> Int {
    // Each town's neighbours, and whether the road between them leads away from the town.
    var neighbours = Array(repeating: [(town: Int, away: Bool)](), count: count)
    for road in roads {
        neighbours[road[0]].append((road[1], true))
        neighbours[road[1]].append((road[0], false))
    }
    var reached = Array(repeating: false, count: count)
    reached[0] = true
    var waiting = [0]
    var turned = 0
    while let town = waiting.popLast() {
        for next in neighbours[town] where !reached[next.town] {
            reached[next.town] = true
            turned += next.away ? 1 : 0
            waiting.append(next.town)
        }
    }
    return turned
}
