/// A big game: scores rise, so the leader is the last player, and only the last few can catch up.
func bigGame() -> (scores: [Int], leaders: Int) {
    let scores = Array(0..<200_000)
    return (scores, couldLead(scores, 10).filter { $0 }.count)
}

expect(couldLead([3, 7, 5], 2), equals: [false, true, true], "a bonus can draw level with the best")
expect(couldLead([4, 9, 6, 1], 3), equals: [false, true, true, false], "the best player always leads")
expect(couldLead([2, 8, 8], 0), equals: [false, true, true], "with no bonus, only the best players lead")
expect(couldLead([1, 5, 2, 10], 4), equals: [false, false, false, true], "the best score comes last")
expect(couldLead([-3, -8, -6], 3), equals: [true, false, true], "scores below zero")
expect(couldLead([6], 0), equals: [true], "a lone player leads")
expect(couldLead([], 5), equals: [], "no players")
expect(bigGame().leaders, equals: 11, "200 000 players, fast enough")
