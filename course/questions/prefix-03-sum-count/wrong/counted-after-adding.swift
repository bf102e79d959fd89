func countSums(_ numbers: [Int], _ k: Int) -> Int {
    var seen: [Int: Int] = [0: 1]
    var total = 0
    var count = 0
    for number in numbers {
        total += number
        seen[total, default: 0] += 1
        count += seen[total - k, default: 0]
    }
    return count
}
