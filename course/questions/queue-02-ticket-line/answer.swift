func timeToFinish(_ wants: [Int], _ person: Int) -> Int {
    var left = wants
    var line = Array(wants.indices)
    var front = 0
    var seconds = 0
    while true {
        let buyer = line[front]
        front += 1
        seconds += 1
        left[buyer] -= 1
        if left[buyer] > 0 {
            line.append(buyer)
        } else if buyer == person {
            return seconds
        }
    }
}
