let crowded = (0..<100_000).map { [($0 * 7_919) % 1_000_003, ($0 * 7_919) % 1_000_003 + ($0 * 104_729) % 1_000 + 1] }

expect(fewestToCancel([[1, 3], [2, 4], [3, 5], [1, 5]]), equals: 2, "keep the meetings that end first")
expect(fewestToCancel([[1, 10], [2, 3], [4, 5]]), equals: 1, "a long meeting that blocks two short ones")
expect(fewestToCancel([[1, 2], [2, 3]]), equals: 0, "one starts as the other ends")
expect(fewestToCancel([[1, 5], [1, 5], [1, 5]]), equals: 2, "the same meeting three times")
expect(fewestToCancel([]), equals: 0, "no meetings")
expect(fewestToCancel([[-5, -1], [-3, 0], [0, 2]]), equals: 1, "times below zero")
expect(fewestToCancel(crowded), equals: 91_305, "100 000 meetings")
