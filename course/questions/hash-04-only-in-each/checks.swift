expect(onlyInEach([1, 2, 3], [2, 4]), equals: [[1, 3], [4]], "each side keeps what the other lacks")
expect(onlyInEach([5, 5, 6], [6]), equals: [[5], []], "a duplicate is listed once")
expect(onlyInEach([], [1]), equals: [[], [1]], "an empty side")
expect(onlyInEach([3, 1], [1, 3]), equals: [[], []], "the same values on both sides")
expect(onlyInEach([0, -1], [0, 1]), equals: [[-1], [1]], "values below zero, in ascending order")
expect(onlyInEach([9, 4, 11, 0, 7, 2, 8, 5, 10, 1, 6, 3], [4]), equals: [[0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11], []], "values given out of order come out in order")

// 100,000 numbers on each side, half of them shared.
let only = onlyInEach(Array(0..<100_000), Array(50_000..<150_000))
expect(only == [Array(0..<50_000), Array(100_000..<150_000)], "100,000 numbers on each side")
