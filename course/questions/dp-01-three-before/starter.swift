func tribonacci(_ n: Int) -> Int {
    0
}
