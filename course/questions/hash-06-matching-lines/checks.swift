expect(equalPairs([[2, 1], [1, 2]]), equals: 2, "each row matches one column")
expect(equalPairs([[1, 2], [3, 4]]), equals: 0, "no row matches a column")
expect(equalPairs([]), equals: 0, "an empty grid")
expect(equalPairs([[5]]), equals: 1, "one number is a row and a column")
expect(equalPairs([[1, 1], [1, 1]]), equals: 4, "duplicate rows each match every column")
expect(equalPairs([[-1, 2, 0], [2, 0, 3], [0, 3, -1]]), equals: 3, "values below zero in a larger grid")
expect(equalPairs([[1, 2, 1], [3, 4, 2], [5, 6, 1]]), equals: 1, "a row matches a column at another place")

// A 1,500 by 1,500 grid of one number: each of the 2,250,000 pairs matches.
let grid = Array(repeating: Array(repeating: 7, count: 1_500), count: 1_500)
expect(equalPairs(grid), equals: 2_250_000, "a 1,500 by 1,500 grid of one number")
