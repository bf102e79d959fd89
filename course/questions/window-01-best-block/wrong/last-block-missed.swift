func bestBlock(_ numbers: [Int], _ k: Int) -> Int? {
    guard numbers.count >= k else { return nil }
    var sum = numbers[0..<k].reduce(0, +)
    var best = sum
    for index in k..<max(k, numbers.count - 1) {
        sum += numbers[index] - numbers[index - k]
        best = max(best, sum)
    }
    return best
}
