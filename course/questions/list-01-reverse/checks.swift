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

/// The nodes of a list in order, as identities, so checks can tell a node from a copy of it.
func nodes(of head: ListNode?) -> [ObjectIdentifier] {
    var found: [ObjectIdentifier] = []
    var node = head
    while let current = node, found.count <= 1000 {
        found.append(ObjectIdentifier(current))
        node = current.next
    }
    return found
}

expect(values(of: reversed(makeList([1, 2, 3]))), equals: [3, 2, 1], "three nodes turned around")
expect(values(of: reversed(makeList([]))), equals: [], "an empty list stays empty")
expect(values(of: reversed(makeList([5]))), equals: [5], "one node stays as it is")
expect(values(of: reversed(makeList([2, 2, -1]))), equals: [-1, 2, 2], "duplicates and a value below zero")

let list = makeList([1, 2, 3])
let before = nodes(of: list)
expect(nodes(of: reversed(list)) == Array(before.reversed()), "the same nodes, linked the other way")
