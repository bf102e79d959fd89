// Forgets the remainder until the end, so the counts grow past what an Int holds.
func tilings(_ n: Int) -> Int {
    var flat = Array(repeating: 0, count: n + 1)
    var jutting = Array(repeating: 0, count: n + 1)
    flat[0] = 1
    for k in 1...n {
        flat[k] = flat[k - 1]
        if k >= 2 {
            flat[k] += flat[k - 2] + 2 * jutting[k - 2]
        }
        jutting[k] = flat[k - 1] + jutting[k - 1]
    }
    return flat[n] % 1_000_000_007
}
