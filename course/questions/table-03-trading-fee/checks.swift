let days = (0..<100_000).map { ($0 * 7_919) % 1_000 }

expect(bestProfit([4, 6, 5, 12, 8, 14], fee: 2), equals: 10, "hold through a small dip instead of paying twice")
expect(bestProfit([2, 9, 7, 10, 1, 6], fee: 2), equals: 9, "two trades beat one")
expect([bestProfit([], fee: 1), bestProfit([5], fee: 1)], equals: [0, 0], "no days, and one day")
expect(bestProfit([9, 7, 4, 1], fee: 1), equals: 0, "prices only fall: no trade")
expect([bestProfit([1, 5], fee: 4), bestProfit([1, 5], fee: 3)], equals: [0, 1], "a rise that only just covers the fee")
expect(bestProfit([1, 2, 3, 4, 5], fee: 1), equals: 3, "a slow rise, each step smaller than the fee")
expect(bestProfit(days, fee: 5), equals: 7_403_400, "100 000 days")
