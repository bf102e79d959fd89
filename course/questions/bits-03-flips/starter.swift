func flipsNeeded(_ a: Int, _ b: Int, _ c: Int) -> Int {
    0
}
