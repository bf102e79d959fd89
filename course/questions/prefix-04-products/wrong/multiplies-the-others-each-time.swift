func productsOfOthers(_ numbers: [Int]) -> [Int] {
    var products: [Int] = []
    for index in numbers.indices {
        var product = 1
        for other in numbers.indices where other != index {
            product *= numbers[other]
        }
        products.append(product)
    }
    return products
}
