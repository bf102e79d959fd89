func lowestCommonAncestor(_ root: TreeNode?, _ p: TreeNode, _ q: TreeNode) -> TreeNode? {
    guard let root else { return nil }
    if root === p || root === q {
        return root
    }
    return lowestCommonAncestor(root.left, p, q) ?? lowestCommonAncestor(root.right, p, q)
}
