func majority(_ numbers: [Int]) -> Int? {
    var counts: [Int: Int] = [:]
    for number in numbers {
        counts[number, default: 0] += 1
    }
    for (number, count) in counts where count * 2 >= numbers.count {
        return number
    }
    return nil
}
