// Answers with the largest number to the right instead of the first larger one.
func nextLarger(_ numbers: [Int]) -> [Int] {
    var answers = Array(repeating: -1, count: numbers.count)
    var largest = -1
    for index in numbers.indices.reversed() {
        answers[index] = largest > numbers[index] ? largest : -1
        largest = max(largest, numbers[index])
    }
    return answers
}
