let many = (0..<100_000).map { ($0 * 7_919) % 99_991 + 1 }

expect(lastStone([3, 7, 4, 2]), equals: 2, "the two heaviest, again and again")
expect(lastStone([5, 5]), equals: 0, "two equal stones leave nothing")
expect(lastStone([]), equals: 0, "no stones")
expect(lastStone([9]), equals: 9, "one stone is left as it is")
expect(lastStone([1, 1, 1]), equals: 1, "an odd number of equal stones")
expect(lastStone([2, 2, 9, 5]), equals: 0, "the heaviest stones come last")
expect(lastStone(many), equals: 1, "100 000 stones")
