// Charges the fee on buying as well as on selling.
func bestProfit(_ prices: [Int], fee: Int) -> Int {
    var holding = Int.min / 2
    var free = 0
    for price in prices {
        (holding, free) = (max(holding, free - price - fee), max(free, holding + price - fee))
    }
    return free
}
