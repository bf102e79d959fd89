func bestBlock(_ numbers: [Int], _ k: Int) -> Int? {
    guard numbers.count >= k else { return nil }
    var sum = numbers[0..<k].reduce(0, +)
    var best = 0
    best = max(best, sum)
    for index in k..<numbers.count {
        sum += numbers[index] - numbers[index - k]
        best = max(best, sum)
    }
    return best
}
