// Tries every number from 1 up: right, but one hint per number.
func findSecret(upTo n: Int, hint: (Int) -> Int) -> Int {
    for guess in 1...n where hint(guess) == 0 {
        return guess
    }
    return n
}
