func middle(_ head: ListNode?) -> ListNode? {
    var values: [Int] = []
    var node = head
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    guard !values.isEmpty else { return nil }
    var result: ListNode?
    for value in values[(values.count / 2)...].reversed() {
        result = ListNode(value, result)
    }
    return result
}
