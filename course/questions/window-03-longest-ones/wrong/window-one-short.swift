func longestOnes(_ bits: [Int], _ flips: Int) -> Int {
    var left = 0
    var zeros = 0
    var best = 0
    for right in bits.indices {
        if bits[right] == 0 { zeros += 1 }
        while zeros > flips {
            if bits[left] == 0 { zeros -= 1 }
            left += 1
        }
        best = max(best, right - left)
    }
    return best
}
