func countsAreUnique(_ numbers: [Int]) -> Bool {
    var counts: [Int: Int] = [:]
    for number in numbers {
        counts[number, default: 0] += 1
    }
    let values = Array(counts.values)
    for index in values.indices.dropFirst() where values[index] == values[index - 1] {
        return false
    }
    return true
}
