func levelSizes(_ root: TreeNode?) -> [Int] {
    func depth(_ node: TreeNode?) -> Int {
        guard let node else { return 0 }
        return 1 + max(depth(node.left), depth(node.right))
    }
    return (0..<depth(root)).map { 1 << $0 }
}
