func droppingMiddle(_ head: ListNode?) -> ListNode? {
    guard let head, let second = head.next, second.next != nil else { return nil }
    var before = head
    var fast = second.next
    while let twoAhead = fast?.next {
        before = before.next!
        fast = twoAhead.next
    }
    before.next = before.next?.next
    return head
}
