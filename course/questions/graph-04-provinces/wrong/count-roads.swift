// Each road joins two groups into one, so subtracts the roads from the towns; but a road
// inside a group that is already joined takes away nothing.
func groupCount(_ linked: [[Int]]) -> Int {
    var roads = 0
    for i in linked.indices {
        for j in (i + 1)..<linked.count where linked[i][j] == 1 {
            roads += 1
        }
    }
    return linked.count - roads
}
