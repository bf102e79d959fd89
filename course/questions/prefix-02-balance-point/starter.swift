func balanceIndex(_ numbers: [Int]) -> Int {
    0
}
