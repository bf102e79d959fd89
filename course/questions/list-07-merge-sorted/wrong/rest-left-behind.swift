func merged(_ a: ListNode?, _ b: ListNode?) -> ListNode? {
    let start = ListNode(0)
    var tail = start
    var a = a
    var b = b
    while let first = a, let second = b {
        if first.value <= second.value {
            tail.next = first
            a = first.next
        } else {
            tail.next = second
            b = second.next
        }
        tail = tail.next!
    }
    return start.next
}
