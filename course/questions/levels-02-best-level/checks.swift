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

expect(bestLevel(makeTree([2, 5, -1, 3, 4])), equals: 3, "the lowest level adds up to the most")
expect(bestLevel(makeTree([1, 10, 10, -5, -5, -5, -5])), equals: 2, "a level in the middle")
expect(bestLevel(makeTree([4, 1, 3, 2, 2])), equals: 1, "a tie goes to the smaller level")
expect(bestLevel(makeTree([-5, -1, -2, -9])), equals: 2, "every sum is below zero")
expect(bestLevel(makeTree([0, 0, nil, 0])), equals: 1, "every level adds up to 0")
expect(bestLevel(makeTree([9])), equals: 1, "one node")
expect(bestLevel(makeTree([])), equals: 0, "an empty tree")
