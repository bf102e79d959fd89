func tilings(_ n: Int) -> Int {
    1
}
