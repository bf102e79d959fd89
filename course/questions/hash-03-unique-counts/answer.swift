func countsAreUnique(_ numbers: [Int]) -> Bool {
    var counts: [Int: Int] = [:]
    for number in numbers {
        counts[number, default: 0] += 1
    }
    return Set(counts.values).count == counts.count
}
