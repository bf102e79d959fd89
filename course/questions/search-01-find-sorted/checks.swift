expect(indexOf(7, in: [1, 3, 5, 7, 9]), equals: 3, "found right of the middle")
expect(indexOf(4, in: [1, 3, 5]), equals: -1, "a number that is not there")
expect(indexOf(1, in: []), equals: -1, "an empty array holds nothing")
expect(indexOf(4, in: [4]), equals: 0, "one element that is the target")
expect(indexOf(-9, in: [-9, -4, 0, 2]), equals: 0, "the first number, below zero")
expect(indexOf(2, in: [-9, -4, 0, 2]), equals: 3, "the last number")
expect(indexOf(10, in: [1, 3, 5]), equals: -1, "a number above all of them")
expect(indexOf(0, in: [1, 3, 5]), equals: -1, "a number below all of them")

// A million even numbers, searched 2,000 times for numbers that are there and numbers that are not.
let evens = Array(stride(from: 0, to: 2_000_000, by: 2))
let targets = Array(stride(from: 1_000_000, to: 2_002_000, by: 501))
expect(targets.allSatisfy { indexOf($0, in: evens) == ($0 % 2 == 0 && $0 < 2_000_000 ? $0 / 2 : -1) }, "2,000 searches in a million numbers")
