// Right, but tries buying or waiting, selling or holding, on every day without remembering:
// the work doubles with every day.
func bestProfit(_ prices: [Int], fee: Int) -> Int {
    func best(from day: Int, holding: Bool) -> Int {
        if day == prices.count {
            return 0
        }
        let wait = best(from: day + 1, holding: holding)
        let act = holding
            ? prices[day] - fee + best(from: day + 1, holding: false)
            : -prices[day] + best(from: day + 1, holding: true)
        return max(wait, act)
    }
    return best(from: 0, holding: false)
}
