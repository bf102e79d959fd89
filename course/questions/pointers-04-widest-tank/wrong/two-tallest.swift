func mostWater(_ heights: [Int]) -> Int {
    guard heights.count > 1 else { return 0 }
    let byHeight = heights.indices.sorted { heights[$0] > heights[$1] }
    let (a, b) = (byHeight[0], byHeight[1])
    return min(heights[a], heights[b]) * abs(a - b)
}
