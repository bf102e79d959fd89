func pascalRow(_ n: Int) -> [Int] {
    Array(repeating: 1, count: n + 1)
}
