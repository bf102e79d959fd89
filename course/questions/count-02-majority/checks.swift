expect(majority([2, 7, 2, 2, 5]), equals: 2, "three of five is a majority")
expect(majority([1, 2, 3]), equals: nil, "all different has no majority")
expect(majority([1, 1, 2, 2]), equals: nil, "exactly half is not a majority")
expect(majority([4]), equals: 4, "one element is its own majority")
expect(majority([]), equals: nil, "an empty array has no majority")
expect(majority([-1, 3, -1]), equals: -1, "a number below zero can win")
expect(majority([3, 8, 8]), equals: 8, "the majority fills the end")

// 50,000 different numbers, then 50,001 zeros.
let numbers = Array(1...50_000) + Array(repeating: 0, count: 50_001)
expect(majority(numbers), equals: 0, "100,001 numbers, the majority all at the end")
