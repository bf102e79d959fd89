// 50 000 twins spread apart, with the lone number in the middle.
let twins = (1...50_000).map { $0 * 3 - 70_000 }
let crowd = twins + [12_345] + twins.reversed()

expect(loneNumber([4, 1, 2, 1, 2]), equals: 4, "the lone number first")
expect(loneNumber([7]), equals: 7, "only one number")
expect(loneNumber([-3, 7, 7]), equals: -3, "a lone number below zero")
expect(loneNumber([5, -2, 9, 5, 9]), equals: -2, "twins apart")
expect(loneNumber([0, 8, 8]), equals: 0, "the lone number is 0")
expect(loneNumber([6, 1, 6, 2, 1]), equals: 2, "the lone number last")
expect(loneNumber(crowd), equals: 12_345, "100 001 numbers")
