func productsOfOthers(_ numbers: [Int]) -> [Int] {
    let zeros = numbers.filter { $0 == 0 }.count
    let withoutZeros = numbers.filter { $0 != 0 }.reduce(1, *)
    return numbers.map { number in
        if number == 0 {
            return withoutZeros
        }
        return zeros > 0 ? 0 : withoutZeros / number
    }
}
