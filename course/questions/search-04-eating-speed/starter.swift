func slowestSpeed(_ pages: [Int], hours: Int) -> Int {
    pages.max() ?? 1
}
