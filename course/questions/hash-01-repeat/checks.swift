expect(hasRepeat([3, 1, 4, 1]), equals: true, "a number comes back later")
expect(hasRepeat([]), equals: false, "an empty array has no repeat")
expect(hasRepeat([7]), equals: false, "one element has no repeat")
expect(hasRepeat([-2, 2]), equals: false, "a number and its negative are different")
expect(hasRepeat([-2, -2]), equals: true, "a repeat below zero")
expect(hasRepeat([5, 1, 2, 3, 5]), equals: true, "the first and the last are the same")

// 100,000 different numbers, then the last of them again.
let numbers = Array(0..<100_000) + [99_999]
expect(hasRepeat(numbers), equals: true, "100,001 numbers, the repeat at the very end")
