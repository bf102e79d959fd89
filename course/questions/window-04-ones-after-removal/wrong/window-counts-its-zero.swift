func longestAfterRemoving(_ bits: [Int]) -> Int {
    var left = 0
    var zeros = 0
    var best = 0
    for right in bits.indices {
        if bits[right] == 0 { zeros += 1 }
        while zeros > 1 {
            if bits[left] == 0 { zeros -= 1 }
            left += 1
        }
        best = max(best, right - left + 1)
    }
    return best
}
