func bestPay(_ pay: [Int]) -> Int {
    // The best earned up to two days ago and up to yesterday.
    var (twoAgo, yesterday) = (0, 0)
    for today in pay {
        (twoAgo, yesterday) = (yesterday, max(yesterday, twoAgo + today))
    }
    return yesterday
}
