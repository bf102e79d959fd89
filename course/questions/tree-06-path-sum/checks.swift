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

let tree = makeTree([3, 9, 2, nil, nil, 6, -1])

expect(hasPathSum(tree, 11) && hasPathSum(tree, 12), equals: true, "paths to leaves on both sides")
expect(hasPathSum(tree, 5), equals: false, "a sum reached above the leaves does not count")
expect(hasPathSum(makeTree([2, 3]), 2), equals: false, "a node with one child is not a leaf")
expect(hasPathSum(makeTree([1, 10, nil, -12]), -1), equals: true, "the sum goes past the target and comes back")
expect(hasPathSum(tree, 7), equals: false, "no path adds up")
expect(hasPathSum(makeTree([7]), 7), equals: true, "the root alone is a leaf")
expect(hasPathSum(makeTree([]), 0), equals: false, "an empty tree has no path, not even to 0")
