final class ListNode {
    var value: Int
    var next: ListNode?

    init(_ value: Int, _ next: ListNode? = nil) {
        self.value = value
        self.next = next
    }
}

func makeList(_ values: [Int]) -> ListNode? {
    var head: ListNode?
    for value in values.reversed() {
        head = ListNode(value, head)
    }
    return head
}

func values(of head: ListNode?) -> [Int] {
    var values: [Int] = []
    var node = head
    while let current = node, values.count <= 1000 {
        values.append(current.value)
        node = current.next
    }
    return values
}

expect(values(of: middle(makeList([1, 2, 3]))), equals: [2, 3], "an odd length has one middle")
expect(values(of: middle(makeList([1, 2, 3, 4]))), equals: [3, 4], "an even length gives the second middle")
expect(values(of: middle(makeList([]))), equals: [], "an empty list has no middle")
expect(values(of: middle(makeList([9]))), equals: [9], "one node is the middle")

let list = makeList([1, 2, 3, 4])
expect(middle(list) === list?.next?.next, "the middle is a node of the list, not a copy")
