// Walks from the west and keeps the buildings taller than every one before them.
func seaView(_ heights: [Int]) -> [Int] {
    var seeing: [Int] = []
    var tallest = Int.min
    for index in heights.indices where heights[index] > tallest {
        seeing.append(index)
        tallest = heights[index]
    }
    return seeing
}
