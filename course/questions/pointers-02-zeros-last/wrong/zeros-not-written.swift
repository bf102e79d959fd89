func zerosLast(_ numbers: inout [Int]) {
    var write = 0
    for number in numbers where number != 0 {
        numbers[write] = number
        write += 1
    }
    while write < numbers.count - 1 {
        numbers[write] = 0
        write += 1
    }
}
