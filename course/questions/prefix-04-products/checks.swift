/// 200 000 numbers of 1 and -1 with a 2 at both ends, so each product is 2, 4, -2 or -4.
func bigProducts() -> [Int] {
    var numbers = (0..<200_000).map { $0 % 7 == 3 ? -1 : 1 }
    numbers[0] = 2
    numbers[numbers.count - 1] = 2
    let products = productsOfOthers(numbers)
    return [products.first ?? 0, products[1], products[3], products.last ?? 0]
}

expect(productsOfOthers([2, 3, 4, 5]), equals: [60, 40, 30, 24], "every number left out once")
expect(productsOfOthers([4, 0, 3]), equals: [0, 12, 0], "one zero: only its own place is not zero")
expect(productsOfOthers([0, 5, 0]), equals: [0, 0, 0], "two zeros: every product is zero")
expect(productsOfOthers([-2, 3, -1]), equals: [-3, 2, -6], "numbers below zero")
expect(productsOfOthers([6, 9]), equals: [9, 6], "two numbers swap")
expect(productsOfOthers([7]), equals: [1], "one number: the product of nothing")
expect(productsOfOthers([]), equals: [], "no numbers")
expect(bigProducts(), equals: [-2, -4, 4, -2], "200 000 numbers, fast enough")
