let many = (0..<100_000).map { ($0 * 7_919) % 100_003 + 1 }

expect(hiringCost([6, 9, 3, 8, 5, 7, 4], k: 3, candidates: 2), equals: 15, "only the two ends are seen")
expect(hiringCost([2, 9, 1, 2], k: 2, candidates: 1), equals: 4, "a tie goes to the lower index")
expect(hiringCost([5, 1, 4], k: 2, candidates: 5), equals: 5, "candidates that overlap: nobody is hired twice")
expect(hiringCost([4, 2, 7], k: 3, candidates: 1), equals: 13, "hiring everyone")
expect(hiringCost([3, 3, 3], k: 2, candidates: 1), equals: 6, "equal costs")
expect(hiringCost([8], k: 1, candidates: 1), equals: 8, "one worker")
expect(hiringCost(many, k: 50_000, candidates: 20_000), equals: 1_388_930_589, "100 000 workers, 20 000 candidates at each end")
