func longestRun(_ bits: [Int]) -> Int {
    var current = 0
    var longest = 0
    for bit in bits where bit == 1 {
        current += 1
        longest = max(longest, current)
    }
    return longest
}
