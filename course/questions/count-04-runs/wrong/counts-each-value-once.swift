func runs(_ numbers: [Int]) -> [[Int]] {
    var counts: [Int: Int] = [:]
    var order: [Int] = []
    for number in numbers {
        if counts[number] == nil {
            order.append(number)
        }
        counts[number, default: 0] += 1
    }
    return order.map { [$0, counts[$0]!] }
}
