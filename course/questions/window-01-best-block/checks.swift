expect(bestBlock([4, -2, 7, 1, -3, 6], 3), equals: 9, "the best block is the first")
expect(bestBlock([1, 2, 3], 3), equals: 6, "the whole array is one block")
expect(bestBlock([1, 2], 3), equals: nil, "too few numbers give no block")
expect(bestBlock([-3, -1, -2], 1), equals: -1, "blocks below zero still have a best")
expect(bestBlock([5], 1), equals: 5, "one element is a block of one")
expect(bestBlock([], 1), equals: nil, "an empty array has no block")
expect(bestBlock([1, -4, 2, 6], 2), equals: 8, "the best block is the last")

// 1, -1, 1, -1, … and a last 2: every block of 50,000 sums to 0 but the last, which sums to 1.
let numbers = (0..<100_000).map { $0 % 2 == 0 ? 1 : -1 } + [2]
expect(bestBlock(numbers, 50_000), equals: 1, "100,001 numbers in blocks of 50,000")
