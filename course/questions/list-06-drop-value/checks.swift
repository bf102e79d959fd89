final class ListNode {
    var value: Int
    var next: ListNode?

    init(_ value: Int, _ next: ListNode? = nil) {
        self.value = value
        self.next = next
    }
}

/// The nodes of a new list holding `values`, linked in order.
func makeNodes(_ values: [Int]) -> [ListNode] {
    let nodes = values.map { ListNode($0) }
    for index in nodes.indices.dropLast() {
        nodes[index].next = nodes[index + 1]
    }
    return nodes
}

func makeList(_ values: [Int]) -> ListNode? {
    makeNodes(values).first
}

/// The nodes from `head` on; at most 1000, so that a list linked into a loop cannot hang the checks.
func nodes(from head: ListNode?) -> [ListNode] {
    var found: [ListNode] = []
    var node = head
    while let current = node, found.count <= 1000 {
        found.append(current)
        node = current.next
    }
    return found
}

func values(of head: ListNode?) -> [Int] {
    nodes(from: head).map { $0.value }
}

/// Whether the list from `head` is made of exactly `expected`, the same objects in the same order.
func isMadeOf(_ head: ListNode?, _ expected: [ListNode]) -> Bool {
    nodes(from: head).map(ObjectIdentifier.init) == expected.map(ObjectIdentifier.init)
}

let given = makeNodes([3, 1, 3, 3, 5, 3])

expect(values(of: droppingAll(2, from: makeList([1, 2, 3, 2]))), equals: [1, 3], "nodes in the middle and at the end go")
expect(values(of: droppingAll(7, from: makeList([7, 7, 4]))), equals: [4], "the head goes, and the node after it too")
expect(values(of: droppingAll(3, from: makeList([1, 3, 3, 3, 5]))), equals: [1, 5], "nodes that go side by side")
expect(values(of: droppingAll(9, from: makeList([9, 9, 9]))), equals: [], "every node goes")
expect(values(of: droppingAll(6, from: makeList([1, -6, 8]))), equals: [1, -6, 8], "no node holds the value")
expect(values(of: droppingAll(4, from: makeList([]))), equals: [], "an empty list stays empty")
expect(isMadeOf(droppingAll(3, from: given.first), [given[1], given[4]]), equals: true, "the nodes left are the nodes you were given")
