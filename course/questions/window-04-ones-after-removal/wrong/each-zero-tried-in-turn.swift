func longestAfterRemoving(_ bits: [Int]) -> Int {
    guard bits.contains(0) else { return max(0, bits.count - 1) }
    var best = 0
    for taken in bits.indices where bits[taken] == 0 {
        var run = 0
        for index in bits.indices where index != taken {
            run = bits[index] == 1 ? run + 1 : 0
            best = max(best, run)
        }
    }
    return best
}
