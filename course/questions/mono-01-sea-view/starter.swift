func seaView(_ heights: [Int]) -> [Int] {
    heights.isEmpty ? [] : [heights.count - 1]
}
