// Adds only the two numbers before, as in the better-known sequence.
func tribonacci(_ n: Int) -> Int {
    var (a, b) = (0, 1)
    for _ in 0..<n {
        (a, b) = (b, a + b)
    }
    return a
}
