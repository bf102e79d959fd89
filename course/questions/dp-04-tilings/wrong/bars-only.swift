// Counts coverings with bars alone, forgetting the corners.
func tilings(_ n: Int) -> Int {
    var (shorter, current) = (1, 1)
    for _ in 1..<max(n, 1) {
        (shorter, current) = (current, (shorter + current) % 1_000_000_007)
    }
    return n == 1 ? 1 : current
}
