// Greedy: takes the best-paid day still allowed, over and over.
func bestPay(_ pay: [Int]) -> Int {
    var blocked = Array(repeating: false, count: pay.count)
    var earned = 0
    for day in pay.indices.sorted(by: { pay[$0] > pay[$1] }) where !blocked[day] {
        earned += pay[day]
        blocked[day] = true
        if day > 0 {
            blocked[day - 1] = true
        }
        if day + 1 < pay.count {
            blocked[day + 1] = true
        }
    }
    return earned
}
