// Starts a new group at every town with no road to an earlier town.
func groupCount(_ linked: [[Int]]) -> Int {
    linked.indices.filter { town in !(0..<town).contains { linked[town][$0] == 1 } }.count
}
