func equalPairs(_ grid: [[Int]]) -> Int {
    0
}
