func countsAreUnique(_ numbers: [Int]) -> Bool {
    let sorted = numbers.sorted()
    var counts: [Int] = []
    var run = 1
    for index in sorted.indices.dropFirst() {
        if sorted[index] == sorted[index - 1] {
            run += 1
        } else {
            counts.append(run)
            run = 1
        }
    }
    return Set(counts).count == counts.count
}
