let apart = (0..<100_000).reversed().map { [$0 * 10, $0 * 10 + 10] }

expect(hasOverlap([[9, 12], [1, 4], [3, 6]]), equals: true, "two meetings at once")
expect(hasOverlap([[1, 3], [3, 5]]), equals: false, "one ends as the other starts")
expect(hasOverlap([]), equals: false, "no meetings")
expect(hasOverlap([[2, 4]]), equals: false, "one meeting")
expect(hasOverlap([[1, 10], [2, 3]]), equals: true, "one meeting inside another")
expect(hasOverlap([[1, 3], [5, 7], [2, 4]]), equals: true, "an overlap that only sorting brings together")
expect(hasOverlap(apart), equals: false, "100 000 meetings one after another")
