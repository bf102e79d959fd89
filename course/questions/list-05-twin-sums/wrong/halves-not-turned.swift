func largestTwinSum(_ head: ListNode?) -> Int {
    var slow = head
    var fast = head
    while fast != nil {
        slow = slow?.next
        fast = fast?.next?.next
    }
    var best = Int.min
    var first = head
    var second = slow
    while let back = second, let front = first {
        best = max(best, front.value + back.value)
        second = back.next
        first = front.next
    }
    return best
}
