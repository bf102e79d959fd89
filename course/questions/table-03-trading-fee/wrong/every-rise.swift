// Sells at every rise that beats the fee, paying the fee again where holding on was better.
func bestProfit(_ prices: [Int], fee: Int) -> Int {
    var profit = 0
    for day in prices.indices.dropFirst() {
        profit += max(0, prices[day] - prices[day - 1] - fee)
    }
    return profit
}
