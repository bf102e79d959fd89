// Takes the digits from 1 up to but not including 9.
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
        for digit in smallest..<9 where digit <= left {
            chosen.append(digit)
            choose(from: digit + 1, left: left - digit)
            chosen.removeLast()
        }
    }
    choose(from: 1, left: sum)
    return found
}
