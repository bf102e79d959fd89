func middle(_ head: ListNode?) -> ListNode? {
    var slow = head
    var fast = head?.next
    while let twoAhead = fast?.next {
        slow = slow?.next
        fast = twoAhead.next
    }
    return slow
}
