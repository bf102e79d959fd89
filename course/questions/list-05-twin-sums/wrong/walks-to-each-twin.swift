func largestTwinSum(_ head: ListNode?) -> Int {
    var count = 0
    var node = head
    while let current = node {
        count += 1
        node = current.next
    }
    var best = Int.min
    var front = head
    for place in 0..<count / 2 {
        var back = head
        for _ in 0..<(count - 1 - place) {
            back = back?.next
        }
        best = max(best, front!.value + back!.value)
        front = front?.next
    }
    return best
}
