func majority(_ numbers: [Int]) -> Int? {
    for number in numbers {
        var count = 0
        for other in numbers where other == number {
            count += 1
        }
        if count * 2 > numbers.count {
            return number
        }
    }
    return nil
}
