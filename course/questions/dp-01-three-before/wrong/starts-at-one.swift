// Starts the sequence from 1, 1, 1, as if every start number were 1.
func tribonacci(_ n: Int) -> Int {
    var (a, b, c) = (1, 1, 1)
    for _ in 0..<n {
        (a, b, c) = (b, c, a + b + c)
    }
    return a
}
