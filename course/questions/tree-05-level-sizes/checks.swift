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

expect(levelSizes(makeTree([1, 2, 3, 4, 5, 6, 7])), equals: [1, 2, 4], "a full tree doubles on each level")
expect(levelSizes(makeTree([1, 2, 3, nil, 4])), equals: [1, 2, 1], "a level with a gap")
expect(levelSizes(makeTree([1, 2, 3, nil, 4, nil, nil, 5])), equals: [1, 2, 1, 1], "a lopsided tree")
expect(levelSizes(makeTree([1, 2, nil, 3])), equals: [1, 1, 1], "a tree that only goes left")
expect(levelSizes(makeTree([0, 0, 0, 0, nil, nil, 0])), equals: [1, 2, 2], "equal values on the lowest level")
expect(levelSizes(makeTree([8])), equals: [1], "one node")
expect(levelSizes(makeTree([])), equals: [], "an empty tree")
