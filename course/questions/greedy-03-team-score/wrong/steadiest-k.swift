// Takes the k steadiest players.
func bestScore(_ strength: [Int], _ steadiness: [Int], k: Int) -> Int {
    let team = strength.indices.sorted { steadiness[$0] > steadiness[$1] }.prefix(k)
    return team.reduce(0) { $0 + strength[$1] } * (team.map { steadiness[$0] }.min() ?? 0)
}
