func bestProfit(_ prices: [Int], fee: Int) -> Int {
    // The most money at the end of the day while holding a share, and while holding none.
    var holding = Int.min / 2
    var free = 0
    for price in prices {
        (holding, free) = (max(holding, free - price), max(free, holding + price - fee))
    }
    return free
}
