expect(strongPairs([2, 5], [1, 2, 4, 8], 10), equals: [1, 3], "each tool has its own count")
expect(strongPairs([3], [], 1), equals: [0], "no parts make no pairs")
expect(strongPairs([], [1, 2], 1), equals: [], "no tools give no counts")
expect(strongPairs([3], [4, 4, 4], 12), equals: [3], "duplicate parts each count")
expect(strongPairs([1], [1, 2], 100), equals: [0], "a goal no pair reaches")
expect(strongPairs([4, 1], [5, 3, 1], 3), equals: [3, 2], "parts given out of order")

// 100,000 tools and 100,000 parts, numbered 1 up.
let numbers = Array(1...100_000)
expect(strongPairs(numbers, numbers, 100_000) == numbers.map { 100_001 - (100_000 + $0 - 1) / $0 }, "100,000 tools and 100,000 parts")
