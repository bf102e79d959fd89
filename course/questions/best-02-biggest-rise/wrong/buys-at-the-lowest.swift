func biggestRise(_ prices: [Int]) -> Int {
    guard let lowest = prices.min(), let day = prices.firstIndex(of: lowest) else { return 0 }
    let highestAfter = prices[day...].max() ?? lowest
    return highestAfter - lowest
}
