func nextLarger(_ numbers: [Int]) -> [Int] {
    numbers.indices.map { $0 + 1 < numbers.count ? numbers[$0 + 1] : -1 }
}
