func longestOnes(_ bits: [Int], _ flips: Int) -> Int {
    bits.filter { $0 == 1 }.count
}
