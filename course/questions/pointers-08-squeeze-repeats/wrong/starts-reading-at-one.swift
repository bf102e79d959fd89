func squeezed(_ numbers: inout [Int]) -> Int {
    var write = 1
    for read in 1..<numbers.count where numbers[read] != numbers[read - 1] {
        numbers[write] = numbers[read]
        write += 1
    }
    return write
}
