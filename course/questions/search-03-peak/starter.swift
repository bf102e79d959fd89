func anyPeak(_ numbers: [Int]) -> Int {
    -1
}
