// Starts the tallest height seen at 0, so a row of buildings below zero sees nothing.
func seaView(_ heights: [Int]) -> [Int] {
    var seeing: [Int] = []
    var tallest = 0
    for index in heights.indices.reversed() where heights[index] > tallest {
        seeing.append(index)
        tallest = heights[index]
    }
    return seeing.reversed()
}
