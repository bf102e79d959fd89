// Reads the hint the wrong way round: -1 taken to mean the secret is higher.
func findSecret(upTo n: Int, hint: (Int) -> Int) -> Int {
    var low = 1
    var high = n
    while low < high {
        let middle = low + (high - low) / 2
        switch hint(middle) {
        case 0: return middle
        case 1: high = middle - 1
        default: low = middle + 1
        }
    }
    return low
}
