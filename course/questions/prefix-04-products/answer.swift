func productsOfOthers(_ numbers: [Int]) -> [Int] {
    var products = Array(repeating: 1, count: numbers.count)
    var before = 1
    for index in numbers.indices {
        products[index] = before
        before *= numbers[index]
    }
    var after = 1
    for index in numbers.indices.reversed() {
        products[index] *= after
        after *= numbers[index]
    }
    return products
}
