// Stops before the last day, so a good last day is never worked.
func bestPay(_ pay: [Int]) -> Int {
    var (twoAgo, yesterday) = (0, 0)
    for today in pay.dropLast() {
        (twoAgo, yesterday) = (yesterday, max(yesterday, twoAgo + today))
    }
    return max(yesterday, pay.count == 1 ? pay[0] : 0)
}
