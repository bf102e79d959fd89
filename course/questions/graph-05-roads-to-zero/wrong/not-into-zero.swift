// Turns every road that does not end at town 0.
func roadsToTurn(_ count: Int, _ roads: [[Int]]) -> Int {
    roads.filter { $0[1] != 0 }.count
}
