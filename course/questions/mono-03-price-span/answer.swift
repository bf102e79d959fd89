final class PriceSpan {
    /// Earlier days still able to stop a span: prices fall from bottom to top.
    private var stack: [(price: Int, span: Int)] = []

    func next(_ price: Int) -> Int {
        var span = 1
        while let last = stack.last, last.price <= price {
            span += last.span
            stack.removeLast()
        }
        stack.append((price, span))
        return span
    }
}
