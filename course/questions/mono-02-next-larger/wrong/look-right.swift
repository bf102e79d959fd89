// Looks to the right of each number until a larger one: right, but n times n looks when
// the numbers fall.
func nextLarger(_ numbers: [Int]) -> [Int] {
    numbers.indices.map { index in
        numbers[(index + 1)...].first { $0 > numbers[index] } ?? -1
    }
}
