// Takes only numbers that stand side by side, missing selections with gaps.
func selections(_ numbers: [Int]) -> [[Int]] {
    var found: [[Int]] = [[]]
    for start in numbers.indices {
        for end in start..<numbers.count {
            found.append(Array(numbers[start...end]))
        }
    }
    return found
}
