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

let tree = makeTree([8, 3, 5, 1, nil, 9, 2, nil, 7])

expect(route(to: 7, in: tree), equals: [8, 3, 1, 7], "a deep node on the left")
expect(route(to: 2, in: tree), equals: [8, 5, 2], "a leaf on the right, past a dead end")
expect(route(to: 5, in: tree), equals: [8, 5], "a node with children of its own")
expect(route(to: 8, in: tree), equals: [8], "the root itself")
expect(route(to: -6, in: makeTree([0, -3, -6])), equals: [0, -6], "values below zero")
expect(route(to: 4, in: tree), equals: [], "a value the tree does not hold")
expect(route(to: 1, in: makeTree([])), equals: [], "an empty tree")
