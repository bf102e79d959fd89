expect(slowestSpeed([4, 9, 5], hours: 6), equals: 4, "a speed between the smallest and largest pile")
expect(slowestSpeed([10], hours: 1), equals: 10, "one pile in one hour")
expect(slowestSpeed([10], hours: 10), equals: 1, "one page an hour is enough")
expect(slowestSpeed([1, 1, 1], hours: 3), equals: 1, "the smallest piles")
expect(slowestSpeed([7, 7, 7], hours: 3), equals: 7, "equal piles, one hour each")
expect(slowestSpeed([8, 8], hours: 4), equals: 4, "equal piles, two hours each")
expect(slowestSpeed([3, 6, 7, 11], hours: 8), equals: 4, "more hours than piles")

// Two huge piles: the speed is in the hundreds of millions.
expect(slowestSpeed([1_000_000_000, 999_999_999, 7], hours: 5), equals: 500_000_000, "piles of a billion pages")
