let strength = (0..<100_000).map { ($0 * 7_919) % 100_003 + 1 }
let steadiness = (0..<100_000).map { ($0 * 104_729) % 99_991 + 1 }

expect(bestScore([3, 1, 4, 2], [2, 5, 1, 3], k: 2), equals: 10, "a team of two")
expect(bestScore([4, 9], [5, 1], k: 1), equals: 20, "a team of one")
expect(bestScore([1, 2, 3], [4, 5, 6], k: 3), equals: 24, "everyone in the team")
expect(bestScore([2, 2, 5], [3, 3, 3], k: 2), equals: 21, "equal steadiness")
expect(bestScore([10, 9, 1, 1], [1, 1, 10, 10], k: 2), equals: 20, "the strongest players are not the best team")
expect(bestScore([1, 1, 50], [9, 8, 2], k: 2), equals: 102, "nor are the steadiest")
expect(bestScore(strength, steadiness, k: 50_000), equals: 124_984_389_695_644, "100 000 players, teams of 50 000")
