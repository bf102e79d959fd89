func productsOfOthers(_ numbers: [Int]) -> [Int] {
    let whole = numbers.reduce(1, *)
    return numbers.map { whole / $0 }
}
