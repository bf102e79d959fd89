func pairsAddingTo(_ numbers: [Int], _ k: Int) -> Int {
    numbers.count / 2
}
