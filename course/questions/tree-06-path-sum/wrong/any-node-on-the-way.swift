func hasPathSum(_ root: TreeNode?, _ target: Int) -> Bool {
    guard let root else { return false }
    let missing = target - root.value
    return missing == 0 || hasPathSum(root.left, missing) || hasPathSum(root.right, missing)
}
