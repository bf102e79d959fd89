final class PriceSpan {
    func next(_ price: Int) -> Int {
        1
    }
}
