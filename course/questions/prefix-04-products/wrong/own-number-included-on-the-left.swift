func productsOfOthers(_ numbers: [Int]) -> [Int] {
    var products = Array(repeating: 1, count: numbers.count)
    var before = 1
    for index in numbers.indices {
        before *= numbers[index]
        products[index] = before
    }
    var after = 1
    for index in numbers.indices.reversed() {
        products[index] *= after
        after *= numbers[index]
    }
    return products
}
