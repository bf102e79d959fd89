let many = (0..<100_000).map { [($0 * 7_919) % 1_000_003, ($0 * 7_919) % 1_000_003 + ($0 * 104_729) % 1_000 + 1] }

expect(fewestArrows([[1, 4], [3, 8], [6, 9], [10, 12]]), equals: 3, "one arrow for two balloons, one each for the rest")
expect(fewestArrows([[1, 2], [2, 3]]), equals: 1, "balloons that touch share an arrow")
expect(fewestArrows([[1, 10], [2, 3], [4, 5]]), equals: 2, "a wide balloon over two narrow ones")
expect(fewestArrows([]), equals: 0, "no balloons")
expect(fewestArrows([[5, 5]]), equals: 1, "a balloon of no width")
expect(fewestArrows([[Int.min, -3], [-2, 0]]), equals: 2, "a balloon that starts at the smallest Int")
expect(fewestArrows(many), equals: 8_603, "100 000 balloons")
