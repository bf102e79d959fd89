func biggestRise(_ prices: [Int]) -> Int {
    0
}
