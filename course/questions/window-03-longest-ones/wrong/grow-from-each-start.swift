func longestOnes(_ bits: [Int], _ flips: Int) -> Int {
    var best = 0
    for start in bits.indices {
        var zeros = 0
        var end = start
        while end < bits.count && (bits[end] == 1 || zeros < flips) {
            if bits[end] == 0 { zeros += 1 }
            end += 1
        }
        best = max(best, end - start)
    }
    return best
}
