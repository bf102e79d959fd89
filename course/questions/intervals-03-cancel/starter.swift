func fewestToCancel(_ meetings: [[Int]]) -> Int {
    0
}
