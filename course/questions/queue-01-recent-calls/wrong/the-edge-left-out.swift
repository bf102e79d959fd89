final class CallCounter {
    private var times: [Int] = []
    private var front = 0

    func call(at time: Int) -> Int {
        times.append(time)
        while times[front] <= time - 3000 {
            front += 1
        }
        return times.count - front
    }
}
