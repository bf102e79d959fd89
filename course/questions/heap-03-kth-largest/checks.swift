let many = (0..<100_000).map { ($0 * 7_919) % 100_003 - 50_000 }

expect(kthLargest([7, 4, 9, 1, 6], 2), equals: 7, "the second largest")
expect(kthLargest([5, 5, 4], 2), equals: 5, "a repeated number takes two places")
expect(kthLargest([8, -3, 2], 3), equals: -3, "k at the count is the smallest")
expect(kthLargest([-5], 1), equals: -5, "one number")
expect(kthLargest([-1, -7, -3], 1), equals: -1, "the largest of numbers below zero")
expect(kthLargest([2, 2, 2, 1], 4), equals: 1, "duplicates above the answer")
expect(kthLargest(many, 50_000), equals: many.sorted(by: >)[49_999], "100 000 numbers, k in the middle")
