func depth(_ root: TreeNode?) -> Int {
    guard let root else { return 0 }
    return 1 + min(depth(root.left), depth(root.right))
}
