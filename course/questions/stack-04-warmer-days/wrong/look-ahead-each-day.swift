func daysUntilWarmer(_ temperatures: [Int]) -> [Int] {
    var waits = Array(repeating: 0, count: temperatures.count)
    for day in temperatures.indices {
        for later in day + 1..<temperatures.count where temperatures[later] > temperatures[day] {
            waits[day] = later - day
            break
        }
    }
    return waits
}
