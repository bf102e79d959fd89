func groupCount(_ linked: [[Int]]) -> Int {
    linked.count
}
