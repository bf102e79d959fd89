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

expect(values(of: droppingMiddle(makeList([1, 2, 3, 4, 5]))), equals: [1, 2, 4, 5], "an odd length loses its middle")
expect(values(of: droppingMiddle(makeList([1, 2, 3, 4]))), equals: [1, 2, 4], "an even length loses the second middle")
expect(values(of: droppingMiddle(makeList([7]))), equals: [], "one node leaves nothing")
expect(values(of: droppingMiddle(makeList([]))), equals: [], "an empty list stays empty")
expect(values(of: droppingMiddle(makeList([1, 2]))), equals: [1], "two nodes lose the second")
expect(values(of: droppingMiddle(makeList([3, 3, 3]))), equals: [3, 3], "duplicates")

let list = makeList([1, 2, 3, 4, 5])
let before = nodes(of: list)
expect(nodes(of: droppingMiddle(list)) == [before[0], before[1], before[3], before[4]], "the nodes left are the list's own")
