// Takes the k strongest players.
func bestScore(_ strength: [Int], _ steadiness: [Int], k: Int) -> Int {
    let team = strength.indices.sorted { strength[$0] > strength[$1] }.prefix(k)
    return team.reduce(0) { $0 + strength[$1] } * (team.map { steadiness[$0] }.min() ?? 0)
}
