/// The spans of the prices, one day after another.
func spans(_ prices: [Int]) -> [Int] {
    let span = PriceSpan()
    return prices.map { span.next($0) }
}

expect(spans([7, 3, 4, 4, 9, 2, 5]), equals: [1, 1, 2, 3, 5, 1, 2], "spans grow over lower days and stop at a higher one")
expect(spans([5, 5, 5]), equals: [1, 2, 3], "a day of the same price counts")
expect(spans([9, 8, 7]), equals: [1, 1, 1], "falling prices")
expect(spans([1, 2, 3]), equals: [1, 2, 3], "rising prices")
expect(spans([4]), equals: [1], "one day")
expect(spans([6, 1, 2, 1, 3, 7]), equals: [1, 1, 2, 1, 4, 6], "a span that swallows earlier spans")
expect(spans(Array(1...100_000)) == Array(1...100_000), "100 000 rising prices")
