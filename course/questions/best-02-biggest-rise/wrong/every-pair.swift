func biggestRise(_ prices: [Int]) -> Int {
    var best = 0
    for buy in prices.indices {
        for sell in buy..<prices.count {
            best = max(best, prices[sell] - prices[buy])
        }
    }
    return best
}
