func countSums(_ numbers: [Int], _ k: Int) -> Int {
    var seen: [Int: Int] = [:]
    var total = 0
    var count = 0
    for number in numbers {
        total += number
        count += seen[total - k, default: 0]
        seen[total, default: 0] += 1
    }
    return count
}
