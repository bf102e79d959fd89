func droppingMiddle(_ head: ListNode?) -> ListNode? {
    guard let head, head.next != nil else { return nil }
    var before = head
    var fast = head.next?.next
    while let twoAhead = fast?.next {
        before = before.next!
        fast = twoAhead.next
    }
    before.next = before.next?.next
    return head
}
