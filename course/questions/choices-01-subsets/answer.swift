func selections(_ numbers: [Int]) -> [[Int]] {
    var found: [[Int]] = []
    var taken: [Int] = []
    func choose(from index: Int) {
        if index == numbers.count {
            found.append(taken)
            return
        }
        taken.append(numbers[index])
        choose(from: index + 1)
        taken.removeLast()
        choose(from: index + 1)
    }
    choose(from: 0)
    return found
}
