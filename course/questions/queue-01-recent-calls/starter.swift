final class CallCounter {
    func call(at time: Int) -> Int {
        1
    }
}
