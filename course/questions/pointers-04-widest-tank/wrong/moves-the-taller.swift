func mostWater(_ heights: [Int]) -> Int {
    var left = 0
    var right = heights.count - 1
    var best = 0
    while left < right {
        best = max(best, min(heights[left], heights[right]) * (right - left))
        if heights[left] > heights[right] {
            left += 1
        } else {
            right -= 1
        }
    }
    return best
}
