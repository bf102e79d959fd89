func countPaths(_ root: TreeNode?, _ target: Int) -> Int {
    func count(_ node: TreeNode?, _ total: Int) -> Int {
        guard let node else { return 0 }
        let total = total + node.value
        return (total == target ? 1 : 0) + count(node.left, total) + count(node.right, total)
    }
    return count(root, 0)
}
