// Stops one step short, so it answers with the number at place n - 1.
func tribonacci(_ n: Int) -> Int {
    var (a, b, c) = (0, 1, 1)
    for _ in 1..<max(n, 1) {
        (a, b, c) = (b, c, a + b + c)
    }
    return a
}
