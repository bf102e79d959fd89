let days = (0..<100_000).map { ($0 * 7_919) % 1_000 }
let daysBest = days.reduce(into: (0, 0)) { best, today in
    best = (best.1, max(best.1, best.0 + today))
}.1

expect(bestPay([2, 7, 9, 3, 1]), equals: 12, "every other day from the first")
expect(bestPay([5, 1, 1, 5]), equals: 10, "the best days are three apart")
expect([bestPay([]), bestPay([4])], equals: [0, 4], "no days, and one day")
expect(bestPay([3, 8]), equals: 8, "two days: the better one")
expect(bestPay([1, 9, 1, 1, 9]), equals: 18, "the best days are neither all even nor all odd")
expect(bestPay([4, 5, 4]), equals: 8, "the best-paid day is not worth working")
expect(bestPay([6, 0, 0, 6, 0, 0, 6]), equals: 18, "the best days at both ends")
expect(bestPay(days), equals: daysBest, "100 000 days")
