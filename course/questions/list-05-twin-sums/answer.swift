func largestTwinSum(_ head: ListNode?) -> Int {
    var slow = head
    var fast = head
    while fast != nil {
        slow = slow?.next
        fast = fast?.next?.next
    }
    var turned: ListNode? // the second half, turned around
    while let node = slow {
        slow = node.next
        node.next = turned
        turned = node
    }
    var best = Int.min
    var first = head
    while let back = turned, let front = first {
        best = max(best, front.value + back.value)
        turned = back.next
        first = front.next
    }
    return best
}
