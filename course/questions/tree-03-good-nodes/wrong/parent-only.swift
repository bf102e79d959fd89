func goodNodes(_ root: TreeNode?) -> Int {
    func count(_ node: TreeNode?, _ parent: Int) -> Int {
        guard let node else { return 0 }
        let good = node.value >= parent ? 1 : 0
        return good + count(node.left, node.value) + count(node.right, node.value)
    }
    guard let root else { return 0 }
    return count(root, root.value)
}
