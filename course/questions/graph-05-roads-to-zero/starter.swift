func roadsToTurn(_ count: Int, _ roads: [[Int]]) -> Int {
    roads.filter { $0[0] == 0 }.count
}
