let upTo100000 = (0...100_000).map { $0.nonzeroBitCount }

expect(onesCounts(upTo: 5), equals: [0, 1, 1, 2, 1, 2], "0 to 5")
expect(onesCounts(upTo: 0), equals: [0], "only 0, which has no ones")
expect(onesCounts(upTo: 1), equals: [0, 1], "0 and 1")
expect(onesCounts(upTo: 8).suffix(2), equals: [3, 1], "7 is 111 and 8 is 1000")
expect(onesCounts(upTo: 16).count, equals: 17, "one entry for every number, n included")
expect(onesCounts(upTo: 100_000) == upTo100000, "every number up to 100 000")
