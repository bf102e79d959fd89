expect(countSums([1, 2, 3], 3), equals: 2, "a pair and a single number both make the sum")
expect(countSums([1, -1, 1, -1], 0), equals: 4, "numbers below zero cancel out")
expect(countSums([], 0), equals: 0, "an empty array has no stretch")
expect(countSums([5], 5), equals: 1, "one element is a stretch")
expect(countSums([0, 0, 0], 0), equals: 6, "every stretch of zeros sums to zero")
expect(countSums([4, 4], 3), equals: 0, "no stretch makes the sum")
expect(countSums([3, 4, -7, 3], 3), equals: 3, "a stretch from the start and one across a drop")

// 100,000 numbers: 1, -1, 1, -1, … and every stretch of even length sums to 0.
let waves = (0..<100_000).map { $0 % 2 == 0 ? 1 : -1 }
expect(countSums(waves, 0), equals: 2_500_000_000, "100,000 numbers that rise and fall")
