expect(longestOnes([1, 0, 1, 1, 0, 0, 1], 1), equals: 4, "one flip joins two runs")
expect(longestOnes([1, 0, 0, 1, 1, 0, 1], 2), equals: 5, "two flips in one window")
expect(longestOnes([0, 0, 0], 0), equals: 0, "no flips and no ones")
expect(longestOnes([0, 0, 0], 5), equals: 3, "more flips than zeros")
expect(longestOnes([], 2), equals: 0, "an empty array")
expect(longestOnes([1, 1, 1], 0), equals: 3, "all ones need no flip")
expect(longestOnes([0, 1, 1, 0, 0, 1, 1, 1], 1), equals: 4, "the longest stretch is at the end")
expect(longestOnes([0, 1, 1, 0, 1, 1], 1), equals: 5, "the window lets go of its first zero")

// 0, 1, 1, 0, 1, 1, …: 20,000 flips reach across 20,000 zeros and the 1s around them.
let bits = (0..<100_000).map { $0 % 3 == 0 ? 0 : 1 }
expect(longestOnes(bits, 20_000), equals: 60_002, "100,000 bits, a zero every third, 20,000 flips")
