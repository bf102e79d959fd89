let long = (0..<100_000).map { ($0 * 37) % 11 }
let longCheapest = long.indices.reduce(into: [0, 0]) { best, i in
    best = [best[1], long[i] + min(best[0], best[1])]
}.min()!

expect(cheapestClimb([10, 15, 20]), equals: 15, "begin on step 1 and jump past the top")
expect(cheapestClimb([1, 100, 1, 1, 1, 100, 1, 1, 100, 1]), equals: 6, "step around the dear steps")
expect([cheapestClimb([]), cheapestClimb([7])], equals: [0, 0], "fewer than two steps cost nothing")
expect(cheapestClimb([5, 9]), equals: 5, "two steps: begin on the cheaper")
expect(cheapestClimb([0, 3, 3, 0, 3, 3, 0]), equals: 6, "free steps at both ends")
expect(cheapestClimb(long), equals: longCheapest, "100 000 steps")
