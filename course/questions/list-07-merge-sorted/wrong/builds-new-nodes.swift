func merged(_ a: ListNode?, _ b: ListNode?) -> ListNode? {
    var values: [Int] = []
    var node = a
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    node = b
    while let current = node {
        values.append(current.value)
        node = current.next
    }
    var result: ListNode?
    for value in values.sorted().reversed() {
        result = ListNode(value, result)
    }
    return result
}
