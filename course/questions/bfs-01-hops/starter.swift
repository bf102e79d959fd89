func hops(_ count: Int, _ links: [[Int]], from start: Int) -> [Int] {
    (0..<count).map { $0 == start ? 0 : -1 }
}
