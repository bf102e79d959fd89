func runs(_ numbers: [Int]) -> [[Int]] {
    var found: [[Int]] = []
    guard var current = numbers.first else { return [] }
    var length = 0
    for number in numbers {
        if number == current {
            length += 1
        } else {
            found.append([current, length])
            current = number
            length = 1
        }
    }
    return found
}
