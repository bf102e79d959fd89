func droppingAll(_ value: Int, from head: ListNode?) -> ListNode? {
    var node = head
    while let current = node {
        if let after = current.next, after.value == value {
            current.next = after.next
        } else {
            node = current.next
        }
    }
    return head
}
