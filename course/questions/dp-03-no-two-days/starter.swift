func bestPay(_ pay: [Int]) -> Int {
    pay.max() ?? 0
}
