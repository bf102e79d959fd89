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

/// The tree's values level by level, nil for a missing child, as `makeTree` reads them.
func shape(_ root: TreeNode?) -> [Int?] {
    var shape: [Int?] = []
    var waiting: [TreeNode?] = [root]
    var next = 0
    while next < waiting.count, shape.count < 1000 {
        let node = waiting[next]
        next += 1
        shape.append(node?.value)
        if let node {
            waiting += [node.left, node.right]
        }
    }
    while shape.last == .some(nil) {
        shape.removeLast()
    }
    return shape
}

func added(_ value: Int) -> [Int?] {
    shape(inserting(value, into: makeTree([5, 3, 8, 1, 4])))
}

/// The root and the nodes below it that the given tree has, top down.
func fiveNodes(_ root: TreeNode?) -> [ObjectIdentifier?] {
    [root, root?.left, root?.right, root?.left?.left, root?.left?.right].map { $0.map(ObjectIdentifier.init) }
}

let given = makeTree([5, 3, 8, 1, 4])
let givenNodes = fiveNodes(given)

expect(added(6), equals: [5, 3, 8, 1, 4, 6], "a new leaf on the left of a leaf")
expect(added(9), equals: [5, 3, 8, 1, 4, nil, 9], "the largest value goes to the far right")
expect(added(0), equals: [5, 3, 8, 1, 4, nil, nil, 0], "the smallest value goes to the far left")
expect(added(2), equals: [5, 3, 8, 1, 4, nil, nil, nil, 2], "a new leaf on the right of a deep leaf")
expect(shape(inserting(-7, into: nil)), equals: [-7], "an empty tree gets a root")
expect(fiveNodes(inserting(6, into: given)) == givenNodes, "the nodes you had stay where they were")
