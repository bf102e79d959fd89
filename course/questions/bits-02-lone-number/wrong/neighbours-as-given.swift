// Expects each number's twin right beside it, as if the list were sorted.
func loneNumber(_ numbers: [Int]) -> Int {
    var i = 0
    while i + 1 < numbers.count && numbers[i] == numbers[i + 1] {
        i += 2
    }
    return numbers[i]
}
