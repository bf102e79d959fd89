expect(countsAreUnique([1, 2, 2, 3, 3, 3]), equals: true, "once, twice and three times")
expect(countsAreUnique([4, 4, 5, 5]), equals: false, "two values with the same count")
expect(countsAreUnique([]), equals: true, "an empty array has no clash")
expect(countsAreUnique([9]), equals: true, "one element")
expect(countsAreUnique([-1, -1, 2]), equals: true, "a value below zero counted twice")
expect(countsAreUnique([7, 8, 8, 9, 9, 9, 6]), equals: false, "the first and the last value both once")

// Values counted 1 to 100 times each, and one more value counted as often as one of them.
func clashing(_ times: Int) -> [Int] {
    (1...100).flatMap { Array(repeating: $0, count: $0) } + Array(repeating: -1, count: times)
}
expect([1, 37, 64, 100].allSatisfy { !countsAreUnique(clashing($0)) }, "one clash among a hundred different counts")
