func droppingMiddle(_ head: ListNode?) -> ListNode? {
    guard let head, head.next != nil else { return nil }
    var count = 0
    var node: ListNode? = head
    while let current = node {
        count += 1
        node = current.next
    }
    let middle = (count - 1) / 2
    guard middle > 0 else { return head.next }
    var before = head
    for _ in 1..<middle {
        before = before.next!
    }
    before.next = before.next?.next
    return head
}
