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

let givenA = makeNodes([1, 4, 6])
let givenB = makeNodes([2, 4, 9])

expect(values(of: merged(makeList([1, 4, 6]), makeList([2, 3, 9]))), equals: [1, 2, 3, 4, 6, 9], "the two lists take turns")
expect(values(of: merged(makeList([1, 2]), makeList([5, 7, 8]))), equals: [1, 2, 5, 7, 8], "the rest of the second list hangs on at the end")
expect(values(of: merged(makeList([6, 10, 11]), makeList([-3, 0]))), equals: [-3, 0, 6, 10, 11], "the rest of the first list, and values below zero")
expect(values(of: merged(nil, makeList([3, 5]))), equals: [3, 5], "the first list is empty")
expect(values(of: merged(makeList([3, 5]), nil)), equals: [3, 5], "the second list is empty")
expect(values(of: merged(nil, nil)), equals: [], "both lists are empty")
expect(isMadeOf(merged(givenA.first, givenB.first), [givenA[0], givenB[0], givenA[1], givenB[1], givenA[2], givenB[2]]), equals: true, "the given nodes, a's before b's on equal values")
