expect(pairsAddingTo([1, 2, 3, 4], 5), equals: 2, "every number finds a partner")
expect(pairsAddingTo([3, 1, 3, 4, 3], 6), equals: 1, "threes pair only with each other")
expect(pairsAddingTo([], 4), equals: 0, "an empty array has no pair")
expect(pairsAddingTo([4], 4), equals: 0, "one number cannot pair")
expect(pairsAddingTo([2, 2, 2, 2], 4), equals: 2, "duplicates pair among themselves")
expect(pairsAddingTo([-1, 7, 8, -2], 6), equals: 2, "numbers below zero pair up")
expect(pairsAddingTo([3, 3, 3], 6), equals: 1, "three equal halves make one pair")

// 1 to 100,000: every number has its partner, as far from it as the ends are.
let numbers = Array(1...100_000)
expect(pairsAddingTo(numbers, 100_001), equals: 50_000, "100,000 numbers, each partner far away")
