// Lets the next digit be any digit not yet chosen, so every set comes once per order of
// its digits.
func digitSets(count: Int, sum: Int) -> [[Int]] {
    var found: [[Int]] = []
    var chosen: [Int] = []
    func choose(left: Int) {
        if chosen.count == count {
            if left == 0 {
                found.append(chosen)
            }
            return
        }
        for digit in 1...9 where digit <= left && !chosen.contains(digit) {
            chosen.append(digit)
            choose(left: left - digit)
            chosen.removeLast()
        }
    }
    choose(left: sum)
    return found
}
