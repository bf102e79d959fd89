// Goes on from the same digit instead of the next one, so a digit can be used twice.
func digitSets(count: Int, sum: Int) -> [[Int]] {
    var found: [[Int]] = []
    var chosen: [Int] = []
    func choose(from smallest: Int, left: Int) {
        if chosen.count == count {
            if left == 0 {
                found.append(chosen)
            }
            return
        }
        guard smallest <= 9 else { return }
        for digit in smallest...9 where digit <= left {
            chosen.append(digit)
            choose(from: digit, left: left - digit)
            chosen.removeLast()
        }
    }
    choose(from: 1, left: sum)
    return found
}
