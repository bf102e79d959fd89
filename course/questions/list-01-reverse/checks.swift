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

expect(values(of: reversed(makeList([1, 2, 3]))), equals: [3, 2, 1], "three nodes turned around")
expect(values(of: reversed(makeList([]))), equals: [], "an empty list stays empty")
expect(values(of: reversed(makeList([5]))), equals: [5], "one node stays as it is")
expect(values(of: reversed(makeList([2, 2, -1]))), equals: [-1, 2, 2], "duplicates and a value below zero")
