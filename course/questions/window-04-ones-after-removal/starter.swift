func longestAfterRemoving(_ bits: [Int]) -> Int {
    bits.filter { $0 == 1 }.count
}
