func shallowestLeaf(_ root: TreeNode?) -> Int {
    guard let root else { return 0 }
    return 1 + max(shallowestLeaf(root.left), shallowestLeaf(root.right))
}
