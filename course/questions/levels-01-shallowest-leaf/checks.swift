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

expect(shallowestLeaf(makeTree([1, 2, 3, 4])), equals: 2, "the nearest leaf is on the right")
expect(shallowestLeaf(makeTree([1, nil, 2])), equals: 2, "a node with one child is no leaf")
expect(shallowestLeaf(makeTree([1, 2, nil, 3, 4])), equals: 3, "a tree that only goes left at the top")
expect(shallowestLeaf(makeTree([5, 6, 7, nil, 8, 9, nil, 11, nil, 10])), equals: 4, "every leaf is deep")
expect(shallowestLeaf(makeTree([-2, -2, -2])), equals: 2, "two leaves on the same level")
expect(shallowestLeaf(makeTree([9])), equals: 1, "the root alone is a leaf")
expect(shallowestLeaf(makeTree([])), equals: 0, "an empty tree")
