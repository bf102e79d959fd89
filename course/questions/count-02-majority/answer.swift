func majority(_ numbers: [Int]) -> Int? {
    var candidate = 0
    var votes = 0
    for number in numbers {
        if votes == 0 {
            candidate = number
        }
        votes += number == candidate ? 1 : -1
    }
    let count = numbers.filter { $0 == candidate }.count
    return count * 2 > numbers.count ? candidate : nil
}
