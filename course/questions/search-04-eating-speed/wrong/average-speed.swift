func slowestSpeed(_ pages: [Int], hours: Int) -> Int {
    let total = pages.reduce(0, +)
    return max(1, (total + hours - 1) / hours)
}
