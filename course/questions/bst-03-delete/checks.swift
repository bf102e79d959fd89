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

/// The values of the tree in order, left subtree first; a search tree gives them sorted.
func inOrder(_ root: TreeNode?) -> [Int] {
    var values: [Int] = []
    var waiting: [TreeNode] = []
    var node = root
    while (node != nil || !waiting.isEmpty) && values.count < 1000 {
        while let current = node {
            waiting.append(current)
            node = current.left
        }
        let next = waiting.removeLast()
        values.append(next.value)
        node = next.right
    }
    return values
}

/// Every node of the tree, each once.
func allNodes(_ root: TreeNode?) -> Set<ObjectIdentifier> {
    var found: Set<ObjectIdentifier> = []
    var waiting = [root].compactMap { $0 }
    while let node = waiting.popLast(), found.count < 1000 {
        found.insert(ObjectIdentifier(node))
        waiting += [node.left, node.right].compactMap { $0 }
    }
    return found
}

func remaining(_ value: Int, _ values: [Int?]) -> [Int] {
    inOrder(removing(value, from: makeTree(values)))
}

let tree = [5, 3, 8, 1, 4, 7, 9]
let given = makeTree(tree)
let givenNodes = allNodes(given)

expect(remaining(1, tree), equals: [3, 4, 5, 7, 8, 9], "a leaf goes")
expect(remaining(3, [5, 3, 8, 1, nil, 7, 9]), equals: [1, 5, 7, 8, 9], "a node with one child hands it its place")
expect(remaining(8, tree), equals: [1, 3, 4, 5, 7, 9], "a node with two children")
expect(remaining(5, tree), equals: [1, 3, 4, 7, 8, 9], "the root, with two children")
expect(remaining(5, [5, 3]) + remaining(2, [2]), equals: [3], "the root with one child, and a lone root")
expect(remaining(6, tree), equals: [1, 3, 4, 5, 7, 8, 9], "a value the tree does not hold")
expect(allNodes(removing(5, from: given)).isSubset(of: givenNodes), "no new nodes")
