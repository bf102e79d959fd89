// Builds on yesterday's span alone: when yesterday was not higher, its span plus one.
final class PriceSpan {
    private var yesterday: (price: Int, span: Int)?

    func next(_ price: Int) -> Int {
        var span = 1
        if let yesterday, yesterday.price <= price {
            span = yesterday.span + 1
        }
        yesterday = (price, span)
        return span
    }
}
