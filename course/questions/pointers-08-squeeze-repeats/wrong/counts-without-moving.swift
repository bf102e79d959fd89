func squeezed(_ numbers: inout [Int]) -> Int {
    Set(numbers).count
}
