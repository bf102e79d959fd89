// Stops once no 1s of c are left, missing 1s of a and b above them.
func flipsNeeded(_ a: Int, _ b: Int, _ c: Int) -> Int {
    var (a, b, c) = (a, b, c)
    var flips = 0
    while c > 0 {
        if c & 1 == 1 {
            flips += (a | b) & 1 == 0 ? 1 : 0
        } else {
            flips += (a & 1) + (b & 1)
        }
        (a, b, c) = (a >> 1, b >> 1, c >> 1)
    }
    return flips
}
