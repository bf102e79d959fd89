// Builds selections by adding each number to those found so far, but starts with none
// instead of the empty selection, so only the single numbers and what grows from them appear.
func selections(_ numbers: [Int]) -> [[Int]] {
    var found: [[Int]] = []
    for number in numbers {
        found += found.map { $0 + [number] } + [[number]]
    }
    return found
}
