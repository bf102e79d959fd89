func movingZeros(_ numbers: [Int]) -> [Int] {
    var numbers = numbers
    zerosLast(&numbers)
    return numbers
}

expect(movingZeros([0, 4, 0, -2, 5]), equals: [4, -2, 5, 0, 0], "zeros move back, the rest keep their order")
expect(movingZeros([]), equals: [], "an empty array stays empty")
expect(movingZeros([0]), equals: [0], "a single zero")
expect(movingZeros([3, 1]), equals: [3, 1], "no zeros, nothing moves")
expect(movingZeros([0, 0, 7, 7]), equals: [7, 7, 0, 0], "duplicates after the zeros")
