func longestRun(_ bits: [Int]) -> Int {
    var lastZero = 0
    var longest = 0
    for (index, bit) in bits.enumerated() {
        if bit == 0 {
            lastZero = index
        } else {
            longest = max(longest, index - lastZero)
        }
    }
    return longest
}
