// Goes through the roads once, in the order given, from the towns reached so far.
func roadsToTurn(_ count: Int, _ roads: [[Int]]) -> Int {
    var reached: Set<Int> = [0]
    var turned = 0
    for road in roads {
        if reached.contains(road[0]) && !reached.contains(road[1]) {
            turned += 1
            reached.insert(road[1])
        } else if reached.contains(road[1]) {
            reached.insert(road[0])
        }
    }
    return turned
}
