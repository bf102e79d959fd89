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
    var next = 0 // the parent whose children come next
    var index = 1
    while index < values.count, next < waiting.count {
        let parent = waiting[next]
        next += 1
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

expect(longestZigzag(makeTree([1, 2, nil, nil, 3, 4, nil, nil, 5])), equals: 4, "a zigzag from the root")
expect(longestZigzag(makeTree([1, nil, 2, nil, 3, 4, nil, nil, 5, 6])), equals: 4, "the longest zigzag starts below the root")
expect(longestZigzag(makeTree([1, nil, 2, 3, nil, nil, 4])), equals: 3, "a zigzag that starts to the right")
expect(longestZigzag(makeTree([1, 2, nil, 3, nil, 4])), equals: 1, "a path that never turns is one move long")
expect(longestZigzag(makeTree([1, 2, 3, 4, 5, 6, 7])), equals: 2, "a full tree")
expect(longestZigzag(makeTree([7])), equals: 0, "one node")
expect(longestZigzag(makeTree([])), equals: 0, "an empty tree")
