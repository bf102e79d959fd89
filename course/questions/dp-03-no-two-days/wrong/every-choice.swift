// Right, but tries working and skipping each day without remembering: the work doubles
// with about every day.
func bestPay(_ pay: [Int]) -> Int {
    func best(from day: Int) -> Int {
        if day >= pay.count {
            return 0
        }
        return max(best(from: day + 1), pay[day] + best(from: day + 2))
    }
    return best(from: 0)
}
