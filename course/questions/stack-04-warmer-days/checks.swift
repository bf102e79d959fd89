expect(daysUntilWarmer([20, 18, 22, 21, 25]), equals: [2, 1, 2, 1, 0], "a warmer day answers several waiting days")
expect(daysUntilWarmer([5, 4, 3]), equals: [0, 0, 0], "it only gets colder")
expect(daysUntilWarmer([]), equals: [], "no days")
expect(daysUntilWarmer([7, 7]), equals: [0, 0], "the same temperature is not warmer")
expect(daysUntilWarmer([-3, -5, -1]), equals: [2, 1, 0], "temperatures below zero")
expect(daysUntilWarmer([5, 3, 4]), equals: [0, 1, 0], "a warmer day that is not the warmest")
expect(daysUntilWarmer([1, 9, 8]), equals: [1, 0, 0], "the warmest day is in the middle")

// 100,000 days, each colder than the day before, then one warm day.
let days = (0..<99_999).map { 100_000 - $0 } + [200_000]
expect(daysUntilWarmer(days) == (0..<99_999).map { 99_999 - $0 } + [0], "100,000 days, the warm day last")
