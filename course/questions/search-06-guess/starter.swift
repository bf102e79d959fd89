func findSecret(upTo n: Int, hint: (Int) -> Int) -> Int {
    n / 2
}
