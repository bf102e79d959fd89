func selections(_ numbers: [Int]) -> [[Int]] {
    [numbers]
}
