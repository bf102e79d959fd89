func slowestSpeed(_ pages: [Int], hours: Int) -> Int {
    func hoursNeeded(_ speed: Int) -> Int {
        pages.reduce(0) { $0 + ($1 + speed - 1) / speed }
    }
    var low = 1
    var high = max(1, pages.max() ?? 1)
    while low < high {
        let middle = low + (high - low) / 2
        if hoursNeeded(middle) <= hours {
            high = middle
        } else {
            low = middle + 1
        }
    }
    return low
}
