let appetites = (0..<100_000).map { ($0 * 7_919) % 100_003 + 1 }
let snacks = (0..<100_000).map { ($0 * 104_729) % 100_003 + 2 }

expect(happyChildren([5, 2, 8], [3, 6, 1, 9]), equals: 3, "every child fed, a snack to spare")
expect(happyChildren([4, 4, 1], [3, 4]), equals: 2, "the small snack goes to the small appetite")
expect(happyChildren([], [1]), equals: 0, "no children")
expect(happyChildren([2], []), equals: 0, "no snacks")
expect(happyChildren([3, 3, 3], [3, 3]), equals: 2, "a snack of just the right size, one each")
expect(happyChildren([10], [1, 2, 3]), equals: 0, "no snack is big enough")
expect(happyChildren(appetites, snacks), equals: 99_999, "100 000 children and snacks")
