// Sorts and looks at the numbers two by two, but never gets to a lone number at the end.
func loneNumber(_ numbers: [Int]) -> Int {
    let sorted = numbers.sorted()
    for i in stride(from: 0, to: sorted.count - 1, by: 2) where sorted[i] != sorted[i + 1] {
        return sorted[i]
    }
    return sorted[0]
}
