func longestZigzag(_ root: TreeNode?) -> Int {
    func along(_ node: TreeNode?, _ goLeft: Bool) -> Int {
        guard let node else { return 0 }
        return 1 + along(goLeft ? node.left : node.right, !goLeft)
    }
    guard let root else { return 0 }
    return max(along(root.left, false), along(root.right, true))
}
