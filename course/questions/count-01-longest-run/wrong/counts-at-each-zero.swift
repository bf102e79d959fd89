func longestRun(_ bits: [Int]) -> Int {
    var current = 0
    var longest = 0
    for bit in bits {
        if bit == 1 {
            current += 1
        } else {
            longest = max(longest, current)
            current = 0
        }
    }
    return longest
}
