/// Records calls at the given times on a fresh counter and returns what each call answered.
func answers(_ times: [Int]) -> [Int] {
    let counter = CallCounter()
    return times.map { counter.call(at: $0) }
}

/// 100 000 calls 10 ms apart: once the counter is warm, every call sees 301.
func busyCounter() -> Set<Int> {
    Set(answers((1...100_000).map { $0 * 10 }).dropFirst(300))
}

expect(answers([1, 100, 3001, 3002]), equals: [1, 2, 3, 3], "a call exactly 3000 ms earlier still counts")
expect(answers([10, 20, 5000, 5010]), equals: [1, 2, 1, 2], "a long gap drops several calls at once")
expect(answers([0, 3000, 6000, 9001]), equals: [1, 2, 2, 1], "calls on the edge of the window")
expect(answers([7]), equals: [1], "the first call counts itself")
expect(answers([1, 2]) + answers([3, 4000]), equals: [1, 2, 1, 1], "two counters keep their own calls")
expect(busyCounter(), equals: [301], "100 000 calls, fast enough")
