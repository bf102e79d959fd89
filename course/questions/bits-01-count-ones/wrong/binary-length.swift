// Counts all the binary digits of each number, zeros too.
func onesCounts(upTo n: Int) -> [Int] {
    (0...n).map { $0 == 0 ? 0 : String($0, radix: 2).count }
}
