func biggestRise(_ prices: [Int]) -> Int {
    guard prices.count > 1 else { return 0 }
    var lowest = prices[0]
    var best = 0
    for day in 1..<prices.count - 1 {
        lowest = min(lowest, prices[day])
        best = max(best, prices[day] - lowest)
    }
    return best
}
