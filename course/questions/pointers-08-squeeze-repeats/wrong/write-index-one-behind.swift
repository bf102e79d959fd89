func squeezed(_ numbers: inout [Int]) -> Int {
    guard !numbers.isEmpty else { return 0 }
    var write = 0
    for read in 1..<numbers.count where numbers[read] != numbers[write] {
        write += 1
        numbers[write] = numbers[read]
    }
    return write
}
