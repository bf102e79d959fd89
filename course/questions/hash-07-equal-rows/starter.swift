func repeatedRowPairs(_ grid: [[Int]]) -> Int {
    0
}
