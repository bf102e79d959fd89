func sortedPair(_ numbers: [Int], _ target: Int) -> [Int] {
    for first in numbers.indices {
        for second in numbers.indices.reversed() where second > first && numbers[first] + numbers[second] == target {
            return [first, second]
        }
    }
    return []
}
