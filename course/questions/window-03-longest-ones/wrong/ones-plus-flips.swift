func longestOnes(_ bits: [Int], _ flips: Int) -> Int {
    min(bits.count, bits.filter { $0 == 1 }.count + flips)
}
