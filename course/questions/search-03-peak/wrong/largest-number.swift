func anyPeak(_ numbers: [Int]) -> Int {
    numbers.indices.max { numbers[$0] < numbers[$1] } ?? 0
}
