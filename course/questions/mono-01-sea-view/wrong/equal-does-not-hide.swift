// Lets a building see over another of the same height.
func seaView(_ heights: [Int]) -> [Int] {
    var seeing: [Int] = []
    var tallest = Int.min
    for index in heights.indices.reversed() where heights[index] >= tallest {
        seeing.append(index)
        tallest = heights[index]
    }
    return seeing.reversed()
}
