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

/// A search tree as even as can be, holding `values` (sorted, no value twice).
func makeSearchTree(_ values: ArraySlice<Int>) -> TreeNode? {
    guard !values.isEmpty else { return nil }
    let middle = values.startIndex + values.count / 2
    return TreeNode(values[middle], makeSearchTree(values[..<middle]), makeSearchTree(values[(middle + 1)...]))
}

let tree = makeTree([6, 2, 9, 1, 4])
/// 131 071 nodes holding the even numbers from 0 to 262 140.
let bigTree = makeSearchTree(ArraySlice(stride(from: 0, to: 262_142, by: 2)))

expect(find(4, in: tree) === tree?.left?.right, "a node down on the left")
expect(find(9, in: tree) === tree?.right, "a node on the right")
expect(find(6, in: tree) === tree, "the root")
expect(find(1, in: tree) === tree?.left?.left, "a leaf at the bottom")
expect(find(5, in: tree) == nil && find(10, in: tree) == nil, "values the tree does not hold")
expect(find(3, in: nil) == nil, "an empty tree")
expect((0..<50_000).filter { find($0, in: bigTree)?.value == $0 }.count == 25_000, "50 000 searches of a large tree, fast enough")
