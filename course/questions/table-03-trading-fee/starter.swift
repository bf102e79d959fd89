func bestProfit(_ prices: [Int], fee: Int) -> Int {
    0
}
