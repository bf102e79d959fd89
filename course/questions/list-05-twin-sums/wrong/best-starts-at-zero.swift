func largestTwinSum(_ head: ListNode?) -> Int {
    var values: [Int] = []
    var node = head
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    var best = 0
    for index in 0..<values.count / 2 {
        best = max(best, values[index] + values[values.count - 1 - index])
    }
    return best
}
