func tilings(_ n: Int) -> Int {
    let modulus = 1_000_000_007
    // flat[k]: coverings of the first k columns with a straight right edge.
    // jutting[k]: coverings of the first k columns plus the top square of column k; as many
    // cover them plus the bottom square instead.
    var flat = Array(repeating: 0, count: n + 1)
    var jutting = Array(repeating: 0, count: n + 1)
    flat[0] = 1
    for k in 1...n {
        // The last column holds a standing bar, two lying bars, or a corner that fills the
        // jutting square's column.
        flat[k] = flat[k - 1]
        if k >= 2 {
            flat[k] = (flat[k] + flat[k - 2] + 2 * jutting[k - 2]) % modulus
        }
        // The square sticking out is a corner's on a straight edge, or a lying bar's beside
        // a square sticking out the other way.
        jutting[k] = (flat[k - 1] + jutting[k - 1]) % modulus
    }
    return flat[n]
}
