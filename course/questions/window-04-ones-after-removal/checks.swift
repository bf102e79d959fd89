/// 100 000 bits: a 0 after every run of 1s, the runs two to four long, then two runs of five with one 0 between.
func bigBits() -> [Int] {
    var bits: [Int] = []
    var run = 0
    while bits.count < 100_000 {
        bits += Array(repeating: 1, count: 2 + run % 3) + [0]
        run += 1
    }
    return bits + [1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1]
}

expect(longestAfterRemoving([1, 1, 0, 1, 1, 1]), equals: 5, "taking out a 0 joins two runs")
expect(longestAfterRemoving([0, 1, 1, 1, 0, 1, 1, 0, 1]), equals: 5, "the best join is in the middle")
expect(longestAfterRemoving([1, 1, 0, 0, 1, 1, 1]), equals: 3, "two 0s together cannot both go")
expect(longestAfterRemoving([1, 1, 1]), equals: 2, "all 1s still lose one")
expect(longestAfterRemoving([0, 0, 0]), equals: 0, "all 0s leave nothing")
expect(longestAfterRemoving([1]) + longestAfterRemoving([0]) + longestAfterRemoving([]), equals: 0, "one bit or none leaves nothing")
expect(longestAfterRemoving(bigBits()), equals: 10, "100 000 bits, fast enough")
