// Counts a corner beside a jutting square once, as if it could only sit one way up.
func tilings(_ n: Int) -> Int {
    let modulus = 1_000_000_007
    var flat = Array(repeating: 0, count: n + 1)
    var jutting = Array(repeating: 0, count: n + 1)
    flat[0] = 1
    for k in 1...n {
        flat[k] = flat[k - 1]
        if k >= 2 {
            flat[k] = (flat[k] + flat[k - 2] + jutting[k - 2]) % modulus
        }
        jutting[k] = (flat[k - 1] + jutting[k - 1]) % modulus
    }
    return flat[n]
}
