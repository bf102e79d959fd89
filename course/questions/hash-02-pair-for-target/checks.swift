expect(pairIndices([5, 1, 8, 3], 9), equals: [1, 2], "the pair is in the middle")
expect(pairIndices([3, 3], 6), equals: [0, 1], "a number paired with its twin")
expect(pairIndices([1, 2], 10), equals: [], "no pair fits")
expect(pairIndices([], 0), equals: [], "an empty array has no pair")
expect(pairIndices([-4, 10, 6], 2), equals: [0, 2], "a number below zero in the pair")
expect(pairIndices([2, 7, 2, 7], 9), equals: [0, 1], "duplicates give the earliest pair")
expect(pairIndices([3, 1, 5, 3], 6), equals: [1, 2], "the pair that ends first wins over the one that starts first")
expect(pairIndices([2, 2, 7], 9), equals: [0, 2], "the earliest copy of the value it needs")
expect(pairIndices([4, 1], 8), equals: [], "a number cannot pair with itself")

// 100,000 even numbers, then 1 and 3: the only pair that makes 4 is the last two.
let numbers = Array(stride(from: 2, through: 200_000, by: 2)) + [1, 3]
expect(pairIndices(numbers, 4), equals: [100_000, 100_001], "100,002 numbers, the only pair at the very end")
