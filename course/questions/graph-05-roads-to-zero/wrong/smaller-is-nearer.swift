// Supposes that a smaller town number is nearer to 0, and turns every road that climbs.
func roadsToTurn(_ count: Int, _ roads: [[Int]]) -> Int {
    roads.filter { $0[0] < $0[1] }.count
}
