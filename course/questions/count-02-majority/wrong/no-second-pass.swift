func majority(_ numbers: [Int]) -> Int? {
    guard !numbers.isEmpty else { return nil }
    var candidate = 0
    var votes = 0
    for number in numbers {
        if votes == 0 {
            candidate = number
        }
        votes += number == candidate ? 1 : -1
    }
    return candidate
}
