func total(_ numbers: [Int]) -> Int {
    var sum = 0
    for number in numbers { sum += number }
    return sum
}
