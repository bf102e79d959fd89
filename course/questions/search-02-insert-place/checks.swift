expect(insertionIndex(of: 5, in: [1, 3, 5, 6]), equals: 2, "a number that is there")
expect(insertionIndex(of: 2, in: [1, 3, 5, 6]), equals: 1, "a number between two others")
expect(insertionIndex(of: 7, in: [1, 3, 5, 6]), equals: 4, "a number above all of them")
expect(insertionIndex(of: 1, in: []), equals: 0, "an empty array")
expect(insertionIndex(of: 2, in: [2, 2, 2]), equals: 0, "duplicates: the first of them")
expect(insertionIndex(of: -3, in: [-5, -1]), equals: 1, "numbers below zero")
expect(insertionIndex(of: 3, in: [1, 3, 3, 3, 8]), equals: 1, "duplicates after a smaller number: the first of them")

// A million numbers, each three times over, searched 3,000 times.
let triples = (0..<1_000_000).map { $0 / 3 }
let targets = Array(stride(from: 100_000, through: 340_000, by: 80))
expect(targets.allSatisfy { insertionIndex(of: $0, in: triples) == min(3 * $0, 1_000_000) }, "3,000 searches in a million numbers")
