// Looks only at the number right next to each one.
func nextLarger(_ numbers: [Int]) -> [Int] {
    numbers.indices.map { index in
        index + 1 < numbers.count && numbers[index + 1] > numbers[index] ? numbers[index + 1] : -1
    }
}
