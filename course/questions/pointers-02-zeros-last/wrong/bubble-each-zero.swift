func zerosLast(_ numbers: inout [Int]) {
    for _ in numbers.indices {
        for index in numbers.indices.dropLast() where numbers[index] == 0 && numbers[index + 1] != 0 {
            numbers.swapAt(index, index + 1)
        }
    }
}
