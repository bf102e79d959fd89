// Takes the better of the even days and the odd days, missing choices three days apart.
func bestPay(_ pay: [Int]) -> Int {
    var even = 0
    var odd = 0
    for (day, amount) in pay.enumerated() {
        if day % 2 == 0 {
            even += amount
        } else {
            odd += amount
        }
    }
    return max(even, odd)
}
