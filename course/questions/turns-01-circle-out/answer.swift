func lastInCircle(_ count: Int, _ step: Int) -> Int {
    var circle = Array(1...count)
    var front = 0
    while circle.count - front > 1 {
        for _ in 1..<step {
            circle.append(circle[front])
            front += 1
        }
        front += 1
    }
    return circle[front]
}
