// Right, but counts each number by looking through the whole list for it: time in
// proportion to n squared.
func loneNumber(_ numbers: [Int]) -> Int {
    for number in numbers where numbers.filter({ $0 == number }).count == 1 {
        return number
    }
    return 0
}
