final class TreeNode {
    var value: Int
    var left: TreeNode?
    var right: TreeNode?

    init(_ value: Int, _ left: TreeNode? = nil, _ right: TreeNode? = nil) {
        self.value = value
        self.left = left
        self.right = right
    }
}

/// Builds a tree from its values level by level, left to right; nil marks a missing child.
func makeTree(_ values: [Int?]) -> TreeNode? {
    guard let first = values.first, let rootValue = first else { return nil }
    let root = TreeNode(rootValue)
    var waiting = [root]
    var index = 1
    while index < values.count, !waiting.isEmpty {
        let parent = waiting.removeFirst()
        if let value = values[index] {
            parent.left = TreeNode(value)
            waiting.append(parent.left!)
        }
        index += 1
        if index < values.count, let value = values[index] {
            parent.right = TreeNode(value)
            waiting.append(parent.right!)
        }
        index += 1
    }
    return root
}

expect(leavesMatch(makeTree([1, 2, 3]), makeTree([5, 2, 3])), equals: true, "different roots, the same leaves")
expect(leavesMatch(makeTree([1, 2, 3]), makeTree([1, 3, 2])), equals: false, "the same leaves in another order")
expect(leavesMatch(makeTree([4, 1, nil, 2]), makeTree([2])), equals: true, "a deep leaf and a lone root")
expect(leavesMatch(makeTree([]), makeTree([])), equals: true, "two empty trees")
expect(leavesMatch(makeTree([]), makeTree([7])), equals: false, "an empty tree and one node")
expect(leavesMatch(makeTree([0, 5, 5]), makeTree([0, 5, 5, 5, 5])), equals: false, "duplicate leaves counted twice against three times")
expect(leavesMatch(makeTree([1, 2, 3, 4]), makeTree([9, 4, 3])), equals: true, "a deep leaf on the left comes before a shallow one on the right")
