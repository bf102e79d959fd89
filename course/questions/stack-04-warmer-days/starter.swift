func daysUntilWarmer(_ temperatures: [Int]) -> [Int] {
    Array(repeating: 0, count: temperatures.count)
}
