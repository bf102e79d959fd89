func runs(_ numbers: [Int]) -> [[Int]] {
    var found: [[Int]] = []
    for index in numbers.indices {
        if index > 0 && numbers[index] == numbers[index - 1] {
            found[found.count - 1][1] += 1
        } else {
            found.append([numbers[index], 0])
        }
    }
    return found
}
