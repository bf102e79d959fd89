func pairIndices(_ numbers: [Int], _ target: Int) -> [Int] {
    for second in numbers.indices {
        for first in 0..<second where numbers[first] + numbers[second] == target {
            return [first, second]
        }
    }
    return []
}
