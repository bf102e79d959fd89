func longestShared(_ a: String, _ b: String) -> Int {
    a == b ? a.count : 0
}
