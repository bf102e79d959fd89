func hasPathSum(_ root: TreeNode?, _ target: Int) -> Bool {
    guard let root else { return false }
    let missing = target - root.value
    if root.left == nil && root.right == nil {
        return missing == 0
    }
    return hasPathSum(root.left, missing) || hasPathSum(root.right, missing)
}
