func onesCounts(upTo n: Int) -> [Int] {
    Array(repeating: 1, count: n + 1)
}
