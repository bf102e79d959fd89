func reversed(_ head: ListNode?) -> ListNode? {
    var reversedHead: ListNode?
    var node = head
    while let current = node {
        reversedHead = ListNode(current.value, reversedHead)
        node = current.next
    }
    return reversedHead
}
