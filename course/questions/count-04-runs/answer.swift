func runs(_ numbers: [Int]) -> [[Int]] {
    var found: [[Int]] = []
    for number in numbers {
        if let last = found.last, last[0] == number {
            found[found.count - 1][1] += 1
        } else {
            found.append([number, 1])
        }
    }
    return found
}
