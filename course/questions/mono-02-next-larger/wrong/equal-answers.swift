// Lets an equal number answer a waiting one.
func nextLarger(_ numbers: [Int]) -> [Int] {
    var answers = Array(repeating: -1, count: numbers.count)
    var waiting: [Int] = []
    for (index, number) in numbers.enumerated() {
        while let last = waiting.last, numbers[last] <= number {
            answers[last] = number
            waiting.removeLast()
        }
        waiting.append(index)
    }
    return answers
}
