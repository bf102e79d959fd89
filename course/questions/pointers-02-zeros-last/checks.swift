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
expect(movingZeros([1, 0, 2, 0, 3]), equals: [1, 2, 3, 0, 0], "zeros between the numbers")

// 100,000 numbers, every other one a zero.
let numbers = (0..<100_000).map { $0 % 2 == 0 ? 0 : $0 }
expect(movingZeros(numbers) == (0..<50_000).map { 2 * $0 + 1 } + Array(repeating: 0, count: 50_000), "100,000 numbers, half of them zeros")
