func depth(_ root: TreeNode?) -> Int {
    guard let root else { return 0 }
    if root.left == nil && root.right == nil {
        return 0
    }
    return 1 + max(depth(root.left), depth(root.right))
}
