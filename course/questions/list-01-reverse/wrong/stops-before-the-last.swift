func reversed(_ head: ListNode?) -> ListNode? {
    var before: ListNode?
    var node = head
    while let current = node, let following = current.next {
        current.next = before
        before = current
        node = following
    }
    return before ?? head
}
