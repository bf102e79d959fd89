func bestBlock(_ numbers: [Int], _ k: Int) -> Int? {
    guard numbers.count >= k else { return nil }
    var best = Int.min
    for start in 0...(numbers.count - k) {
        best = max(best, numbers[start..<start + k].reduce(0, +))
    }
    return best
}
