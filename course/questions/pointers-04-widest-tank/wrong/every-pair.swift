func mostWater(_ heights: [Int]) -> Int {
    var best = 0
    for left in heights.indices {
        for right in left + 1..<heights.count {
            best = max(best, min(heights[left], heights[right]) * (right - left))
        }
    }
    return best
}
