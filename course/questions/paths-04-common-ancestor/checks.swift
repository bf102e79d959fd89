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

/// The node reached from `root` by the moves of `path`, "L" for left and "R" for right.
func node(_ path: String, in root: TreeNode?) -> TreeNode {
    var node = root!
    for move in path {
        node = (move == "L" ? node.left : node.right)!
    }
    return node
}

/// Where `found` sits in the tree at `root`: its moves from the root, "root" for the root itself.
func place(of found: TreeNode?, in root: TreeNode?) -> String {
    guard let found else { return "nil" }
    func search(_ node: TreeNode?, _ path: String) -> String? {
        guard let node else { return nil }
        if node === found {
            return path.isEmpty ? "root" : path
        }
        return search(node.left, path + "L") ?? search(node.right, path + "R")
    }
    return search(root, "") ?? "a node that is not in the tree"
}

/// Where the lowest common ancestor of the nodes at `a` and `b` sits, in the tree of the example.
func ancestor(_ a: String, _ b: String) -> String {
    let tree = makeTree([7, 3, 9, 3, 5, 7, 1, nil, nil, 4, 8])
    return place(of: lowestCommonAncestor(tree, node(a, in: tree), node(b, in: tree)), in: tree)
}

expect(ancestor("LL", "LRR"), equals: "L", "two nodes deep on one side")
expect(ancestor("LRL", "RR"), equals: "root", "one node on each side of the root")
expect(ancestor("L", "LRL"), equals: "L", "a node is an ancestor of itself")
expect(ancestor("RL", "RR"), equals: "R", "two children of one node, one sharing the root's value")
expect(ancestor("LRR", ""), equals: "root", "one of the two is the root")
expect(ancestor("LRL", "LRR"), equals: "LR", "two leaves side by side")
