func squeezed(_ numbers: inout [Int]) -> Int {
    var write = 0
    for number in numbers where write == 0 || number != numbers[write - 1] {
        numbers[write] = number
        write += 1
    }
    return write
}
