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

expect(depth(makeTree([3, 9, 20, nil, nil, 15, 7])), equals: 3, "the deepest path goes right")
expect(depth(makeTree([])), equals: 0, "an empty tree")
expect(depth(makeTree([1])), equals: 1, "one node")
expect(depth(makeTree([1, 2, nil, 3, nil, 4])), equals: 4, "a tree that only goes left")
expect(depth(makeTree([-1, -1, -1])), equals: 2, "duplicate values below zero")
