func squeezed(_ numbers: inout [Int]) -> Int {
    numbers.count
}
