expect(balanceIndex([2, 3, -1, 8, 4]), equals: 3, "the sums meet in the middle")
expect(balanceIndex([1, 2, 3]), equals: -1, "no index balances")
expect(balanceIndex([7]), equals: 0, "one element balances two empty sides")
expect(balanceIndex([0, 0, 0]), equals: 0, "the first of several balance points")
expect(balanceIndex([]), equals: -1, "an empty array has no index")
expect(balanceIndex([-1, -1, 0, 1, 1, 0]), equals: 5, "numbers below zero balance at the last index")
expect(balanceIndex([5, 1, -1]), equals: 0, "the first index balances against the rest")

// 99,998 ones, then 5, then 99,998: only the 5 has equal sums on its two sides.
let numbers = Array(repeating: 1, count: 99_998) + [5, 99_998]
expect(balanceIndex(numbers), equals: 99_998, "100,000 numbers, the balance point next to the end")
