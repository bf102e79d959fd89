let falling = Array((1...100_000).reversed()) + [200_000]

expect(nextLarger([2, 7, 3, 5, 4, 6, 8]), equals: [7, 8, 5, 6, 6, 8, -1], "the first larger, not the largest")
expect(nextLarger([5, 5]), equals: [-1, -1], "an equal number is not larger")
expect(nextLarger([]), equals: [], "no numbers")
expect(nextLarger([9]), equals: [-1], "one number has nothing to its right")
expect(nextLarger([3, 1, 2, 4]), equals: [4, 2, 4, -1], "one number answers several waiting ones")
expect(nextLarger([1, 2, 3]), equals: [2, 3, -1], "rising numbers")
expect(nextLarger(falling) == Array(repeating: 200_000, count: 100_000) + [-1], "100 000 falling numbers, then a larger one")
