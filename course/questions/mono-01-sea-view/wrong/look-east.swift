// Compares each building with every building east of it: right, but n times n looks.
func seaView(_ heights: [Int]) -> [Int] {
    heights.indices.filter { index in
        heights[(index + 1)...].allSatisfy { $0 < heights[index] }
    }
}
