func reversed(_ head: ListNode?) -> ListNode? {
    var before: ListNode?
    var node = head
    while let current = node {
        node = current.next
        current.next = before
        before = current
    }
    return before
}
