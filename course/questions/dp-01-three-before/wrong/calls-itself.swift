// Right, but calls itself for the three places before without remembering them, so the
// work grows about 1.8 times with every place.
func tribonacci(_ n: Int) -> Int {
    if n == 0 {
        return 0
    }
    if n < 3 {
        return 1
    }
    return tribonacci(n - 1) + tribonacci(n - 2) + tribonacci(n - 3)
}
