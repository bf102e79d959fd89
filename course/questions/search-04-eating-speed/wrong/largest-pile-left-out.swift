func slowestSpeed(_ pages: [Int], hours: Int) -> Int {
    var low = 1
    var high = max(1, (pages.max() ?? 1) - 1)
    while low < high {
        let middle = low + (high - low) / 2
        let needed = pages.reduce(0) { $0 + ($1 + middle - 1) / middle }
        if needed <= hours {
            high = middle
        } else {
            low = middle + 1
        }
    }
    return low
}
