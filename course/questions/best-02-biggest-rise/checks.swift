expect(biggestRise([4, 8, 2, 9, 3]), equals: 7, "the best buy comes after an earlier rise")
expect(biggestRise([9, 6, 2]), equals: 0, "prices that only fall give nothing")
expect(biggestRise([]), equals: 0, "no days give nothing")
expect(biggestRise([5]), equals: 0, "one day gives nothing")
expect(biggestRise([-5, -9, -1]), equals: 8, "prices below zero still rise")
expect(biggestRise([3, 3, 3]), equals: 0, "a flat price gives nothing")
expect(biggestRise([3, 10, 1, 2]), equals: 7, "the lowest price comes too late to help")
expect(biggestRise([1, 5, 3, 9]), equals: 8, "buy on the first day and sell on the last")

// 90,000 days of falling prices, then 10,000 of rising ones.
let days = (0..<100_000).map { $0 < 90_000 ? 200_000 - 2 * $0 : $0 - 60_000 }
expect(biggestRise(days), equals: 19_997, "100,000 days, the rise at the very end")
