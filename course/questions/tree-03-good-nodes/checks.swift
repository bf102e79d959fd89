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

expect(goodNodes(makeTree([3, 1, 4, 3, nil, 1, 5])), equals: 4, "good nodes on both sides")
expect(goodNodes(makeTree([])), equals: 0, "an empty tree")
expect(goodNodes(makeTree([8])), equals: 1, "the root alone is good")
expect(goodNodes(makeTree([2, 2, 2])), equals: 3, "equal values are good")
expect(goodNodes(makeTree([-1, -5, -2, nil, nil, nil, 0])), equals: 2, "values below zero")
expect(goodNodes(makeTree([5, 1, nil, 3])), equals: 1, "above its parent but below the root")
