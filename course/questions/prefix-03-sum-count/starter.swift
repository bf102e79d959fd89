func countSums(_ numbers: [Int], _ k: Int) -> Int {
    0
}
