// Looks through every candidate in every round: right, but rounds times candidates looks.
func hiringCost(_ costs: [Int], k: Int, candidates: Int) -> Int {
    var left = Array(costs.indices)
    var total = 0
    for _ in 0..<k {
        let seen = left.count <= 2 * candidates
            ? Array(left.indices)
            : Array(0..<candidates) + Array((left.count - candidates)..<left.count)
        var best = seen[0]
        for place in seen where costs[left[place]] < costs[left[best]] {
            best = place
        }
        total += costs[left[best]]
        left.remove(at: best)
    }
    return total
}
