func longestOnes(_ bits: [Int], _ flips: Int) -> Int {
    var left = 0
    var zeros = 0
    var best = 0
    for right in bits.indices {
        if bits[right] == 0 { zeros += 1 }
        if zeros > flips {
            left = right + 1
            zeros = 0
        }
        best = max(best, right - left + 1)
    }
    return best
}
