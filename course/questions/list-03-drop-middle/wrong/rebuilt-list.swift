func droppingMiddle(_ head: ListNode?) -> ListNode? {
    var values: [Int] = []
    var node = head
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    guard !values.isEmpty else { return nil }
    values.remove(at: values.count / 2)
    var result: ListNode?
    for value in values.reversed() {
        result = ListNode(value, result)
    }
    return result
}
