func daysUntilWarmer(_ temperatures: [Int]) -> [Int] {
    var waits = Array(repeating: 0, count: temperatures.count)
    var waiting: [Int] = []
    for (day, temperature) in temperatures.enumerated() {
        if let last = waiting.last, temperatures[last] < temperature {
            for earlier in waiting {
                waits[earlier] = day - earlier
            }
            waiting.removeAll()
        }
        waiting.append(day)
    }
    return waits
}
