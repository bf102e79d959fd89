func biggestRise(_ prices: [Int]) -> Int {
    guard var lowest = prices.first else { return 0 }
    var best = 0
    for price in prices {
        lowest = min(lowest, price)
        best = max(best, price - lowest)
    }
    return best
}
