func flipsNeeded(_ a: Int, _ b: Int, _ c: Int) -> Int {
    var flips = 0
    for place in 0..<31 {
        let (bitA, bitB, bitC) = ((a >> place) & 1, (b >> place) & 1, (c >> place) & 1)
        if bitC == 1 {
            flips += bitA | bitB == 0 ? 1 : 0
        } else {
            flips += bitA + bitB
        }
    }
    return flips
}
