func zerosLast(_ numbers: inout [Int]) {
    var end = numbers.count - 1
    var index = 0
    while index < end {
        if numbers[index] == 0 {
            numbers.swapAt(index, end)
            end -= 1
        } else {
            index += 1
        }
    }
}
