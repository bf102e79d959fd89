func droppingAll(_ value: Int, from head: ListNode?) -> ListNode? {
    var head = head
    while let first = head, first.value == value {
        head = first.next
    }
    var node = head
    while let current = node {
        if let after = current.next, after.value == value {
            current.next = after.next
        }
        node = current.next
    }
    return head
}
