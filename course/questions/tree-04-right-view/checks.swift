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

expect(rightView(makeTree([1, 2, 3, nil, 5])), equals: [1, 3, 5], "a left node seen on the lowest level")
expect(rightView(makeTree([])), equals: [], "an empty tree shows nothing")
expect(rightView(makeTree([4])), equals: [4], "one node")
expect(rightView(makeTree([1, 2, nil, 3])), equals: [1, 2, 3], "a tree that only goes left")
expect(rightView(makeTree([0, -1, -1, -2])), equals: [0, -1, -2], "duplicate values below zero")
