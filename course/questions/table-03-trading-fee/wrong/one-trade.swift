// Makes only the single best trade.
func bestProfit(_ prices: [Int], fee: Int) -> Int {
    var lowest = Int.max
    var best = 0
    for price in prices {
        lowest = min(lowest, price)
        best = max(best, price - lowest - fee)
    }
    return best
}
