// Keeps every price and walks back over them day by day: right, but n times n steps when
// prices keep rising.
final class PriceSpan {
    private var prices: [Int] = []

    func next(_ price: Int) -> Int {
        prices.append(price)
        var span = 0
        var index = prices.count - 1
        while index >= 0 && prices[index] <= price {
            span += 1
            index -= 1
        }
        return span
    }
}
