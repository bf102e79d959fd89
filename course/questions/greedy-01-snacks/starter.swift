func happyChildren(_ appetites: [Int], _ snacks: [Int]) -> Int {
    min(appetites.count, snacks.count)
}
