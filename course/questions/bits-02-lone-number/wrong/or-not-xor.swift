// Combines the numbers with | instead of ^, so twins never cancel.
func loneNumber(_ numbers: [Int]) -> Int {
    numbers.reduce(0, |)
}
