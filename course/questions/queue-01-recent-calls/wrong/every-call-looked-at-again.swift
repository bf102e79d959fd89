final class CallCounter {
    private var times: [Int] = []

    func call(at time: Int) -> Int {
        times.append(time)
        return times.filter { $0 >= time - 3000 }.count
    }
}
