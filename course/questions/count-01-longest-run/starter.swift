func longestRun(_ bits: [Int]) -> Int {
    0
}
