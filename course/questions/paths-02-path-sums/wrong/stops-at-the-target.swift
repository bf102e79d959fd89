func countPaths(_ root: TreeNode?, _ target: Int) -> Int {
    func fromHere(_ node: TreeNode?, _ total: Int) -> Int {
        guard let node else { return 0 }
        let total = total + node.value
        if total == target {
            return 1
        }
        return fromHere(node.left, total) + fromHere(node.right, total)
    }
    guard let root else { return 0 }
    return fromHere(root, 0) + countPaths(root.left, target) + countPaths(root.right, target)
}
