// Searches 1 to n - 1, so a secret equal to n is never found.
func findSecret(upTo n: Int, hint: (Int) -> Int) -> Int {
    var low = 1
    var high = n - 1
    while low < high {
        let middle = low + (high - low) / 2
        switch hint(middle) {
        case 0: return middle
        case -1: high = middle - 1
        default: low = middle + 1
        }
    }
    return low
}
