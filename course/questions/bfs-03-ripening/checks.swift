let longRow = [[2] + Array(repeating: 1, count: 40_000)]

expect(minutesToRipen([[1, 1, 0, 2], [0, 1, 1, 1]]), equals: 5, "ripening winds round an empty place")
expect(minutesToRipen([[2, 0, 1]]), equals: -1, "a fruit no ripe fruit can reach")
expect(minutesToRipen([[0, 2]]), equals: 0, "nothing unripe takes no minutes")
expect(minutesToRipen([[0]]), equals: 0, "no fruit at all")
expect(minutesToRipen([[1]]), equals: -1, "unripe fruit and no ripe one")
expect(minutesToRipen([[2, 1, 1, 1, 2]]), equals: 2, "ripe fruit at both ends spread at once")
expect(minutesToRipen(longRow), equals: 40_000, "a row of 40 001 places")
