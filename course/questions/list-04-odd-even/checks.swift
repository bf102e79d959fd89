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

expect(values(of: oddThenEven(makeList([1, 2, 3, 4, 5]))), equals: [1, 3, 5, 2, 4], "an odd length")
expect(values(of: oddThenEven(makeList([1, 2, 3, 4]))), equals: [1, 3, 2, 4], "an even length")
expect(values(of: oddThenEven(makeList([]))), equals: [], "an empty list")
expect(values(of: oddThenEven(makeList([1]))), equals: [1], "one node")
expect(values(of: oddThenEven(makeList([4, 4, -1, -1]))), equals: [4, -1, 4, -1], "duplicates and values below zero")
expect(values(of: oddThenEven(makeList([2, 4, 6, 1, 3]))), equals: [2, 6, 3, 4, 1], "places count, not values")

let list = makeList([1, 2, 3, 4, 5])
let before = nodes(of: list)
expect(nodes(of: oddThenEven(list)) == [before[0], before[2], before[4], before[1], before[3]], "the same nodes, relinked")
