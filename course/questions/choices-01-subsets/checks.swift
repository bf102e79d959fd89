/// The selections in a fixed order, so that any order of finding them compares equal.
func ordered(_ selections: [[Int]]) -> [[Int]] {
    selections.sorted { $0.lexicographicallyPrecedes($1) }
}

let ten = Array(1...10)

expect(ordered(selections([1, 2])), equals: [[], [1], [1, 2], [2]], "two numbers")
expect(selections([]), equals: [[]], "no numbers: only the empty selection")
expect(ordered(selections([-4])), equals: [[], [-4]], "one number below zero")
expect(ordered(selections([3, 1, 2])), equals: [[], [1], [1, 2], [2], [3], [3, 1], [3, 1, 2], [3, 2]], "numbers keep their order inside a selection")
expect(selections(ten).count, equals: 1_024, "ten numbers make 1 024 selections")
expect(Set(selections(ten)).count, equals: 1_024, "no selection found twice")
