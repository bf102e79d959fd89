// Counts only the days that were strictly lower, so a day of the same price stops the span.
final class PriceSpan {
    private var stack: [(price: Int, span: Int)] = []

    func next(_ price: Int) -> Int {
        var span = 1
        while let last = stack.last, last.price < price {
            span += last.span
            stack.removeLast()
        }
        stack.append((price, span))
        return span
    }
}
