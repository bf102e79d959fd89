func oddThenEven(_ head: ListNode?) -> ListNode? {
    var values: [Int] = []
    var node = head
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    let order = stride(from: 0, to: values.count, by: 2).map { values[$0] }
        + stride(from: 1, to: values.count, by: 2).map { values[$0] }
    var result: ListNode?
    for value in order.reversed() {
        result = ListNode(value, result)
    }
    return result
}
