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

let tree = makeTree([6, 2, -1, 3, -2, nil, 4, 1])

expect(countPaths(tree, 5), equals: 2, "paths from the root and from below it")
expect(countPaths(tree, 4), equals: 2, "a single node is a path")
expect(countPaths(makeTree([0, 0, 0]), 0), equals: 5, "zeros make paths inside paths")
expect(countPaths(makeTree([1, -1, 1, -1, 1]), 0), equals: 2, "values below zero bring a sum back")
expect(countPaths(makeTree([1, -2, 3, 4, nil, -3, 1]), 2), equals: 1, "a path that starts below the root")
expect(countPaths(makeTree([5]), 5) + countPaths(makeTree([1, 2, 3]), 9), equals: 1, "one node, and no path at all")
expect(countPaths(makeTree([]), 0), equals: 0, "an empty tree")
