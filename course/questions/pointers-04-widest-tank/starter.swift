func mostWater(_ heights: [Int]) -> Int {
    0
}
