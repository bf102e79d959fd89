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

/// 100 000 nodes whose twins add up to 0, 2, 4, … 99 998. The array keeps every node alive,
/// so the list is never freed one node inside another.
let longList = makeNodes((0..<100_000).map { $0 < 50_000 ? $0 : 99_999 - $0 })

expect(largestTwinSum(makeList([4, 2, 2, 3])), equals: 7, "the first and last nodes are twins")
expect(largestTwinSum(makeList([1, 9, 8, 1])), equals: 17, "the best twins are in the middle")
expect(largestTwinSum(makeList([5, 4, 2, 1])), equals: 6, "every pair of twins adds up the same")
expect(largestTwinSum(makeList([-1, -7, -2, -3])), equals: -4, "every sum is below zero")
expect(largestTwinSum(makeList([6, 3])), equals: 9, "two nodes are twins")
expect(largestTwinSum(makeList([2, 8, 1, 1, 3, 4])), equals: 11, "six nodes: the second and the fifth")
expect(largestTwinSum(longList.first), equals: 99_998, "100 000 nodes, fast enough")
