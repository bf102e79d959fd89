// Row 60, each entry from the one before; no product on the way exceeds an Int.
let row60 = (1...60).reduce(into: [1]) { row, k in row.append(row[k - 1] * (61 - k) / k) }

expect(pascalRow(0), equals: [1], "row 0 is a single 1")
expect(pascalRow(1), equals: [1, 1], "row 1")
expect(pascalRow(4), equals: [1, 4, 6, 4, 1], "row 4")
expect(pascalRow(7), equals: [1, 7, 21, 35, 35, 21, 7, 1], "row 7")
expect(pascalRow(60)[30], equals: 118_264_581_564_861_424, "the middle of row 60")
expect(pascalRow(60) == row60, "all 61 entries of row 60, exact to the last digit")
