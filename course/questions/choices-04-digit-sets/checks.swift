/// The sets in a fixed order, so that any order of finding them compares equal.
func ordered(_ sets: [[Int]]) -> [[Int]] {
    sets.sorted { $0.lexicographicallyPrecedes($1) }
}

expect(digitSets(count: 3, sum: 7), equals: [[1, 2, 4]], "one set, its digits from the smallest up")
expect(ordered(digitSets(count: 3, sum: 9)), equals: [[1, 2, 6], [1, 3, 5], [2, 3, 4]], "each set once, whatever order its digits come in")
expect(digitSets(count: 4, sum: 1), equals: [], "no way: an empty list")
expect(ordered(digitSets(count: 2, sum: 17)), equals: [[8, 9]], "the largest digit can be chosen")
expect(digitSets(count: 9, sum: 45), equals: [[1, 2, 3, 4, 5, 6, 7, 8, 9]], "all nine digits")
expect(ordered(digitSets(count: 1, sum: 9)), equals: [[9]], "one digit")
expect(ordered(digitSets(count: 2, sum: 4)), equals: [[1, 3]], "a digit is not used twice")
