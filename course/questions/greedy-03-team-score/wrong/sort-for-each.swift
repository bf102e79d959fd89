// For each player as the least steady, sorts the steadier ones by strength and takes the
// best k - 1: right, but a sort for every player.
func bestScore(_ strength: [Int], _ steadiness: [Int], k: Int) -> Int {
    var best = 0
    for player in strength.indices {
        let others = strength.indices
            .filter { $0 != player && (steadiness[$0] > steadiness[player] || (steadiness[$0] == steadiness[player] && $0 < player)) }
            .map { strength[$0] }
            .sorted(by: >)
        if others.count >= k - 1 {
            best = max(best, (strength[player] + others.prefix(k - 1).reduce(0, +)) * steadiness[player])
        }
    }
    return best
}
