// Adds up the swallowed spans but forgets to count today itself.
final class PriceSpan {
    private var stack: [(price: Int, span: Int)] = []

    func next(_ price: Int) -> Int {
        var span = 0
        while let last = stack.last, last.price <= price {
            span += last.span
            stack.removeLast()
        }
        stack.append((price, max(span, 1)))
        return max(span, 1)
    }
}
