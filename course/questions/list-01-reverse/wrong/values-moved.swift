func reversed(_ head: ListNode?) -> ListNode? {
    var values: [Int] = []
    var node = head
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    node = head
    while let current = node {
        current.value = values.removeLast()
        node = current.next
    }
    return head
}
