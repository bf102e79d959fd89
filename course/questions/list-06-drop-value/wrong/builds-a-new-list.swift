func droppingAll(_ value: Int, from head: ListNode?) -> ListNode? {
    var kept: [Int] = []
    var node = head
    while let current = node {
        if current.value != value {
            kept.append(current.value)
        }
        node = current.next
    }
    var result: ListNode?
    for number in kept.reversed() {
        result = ListNode(number, result)
    }
    return result
}
