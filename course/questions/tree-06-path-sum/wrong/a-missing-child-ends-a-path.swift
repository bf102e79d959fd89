func hasPathSum(_ root: TreeNode?, _ target: Int) -> Bool {
    guard let root else { return target == 0 }
    let missing = target - root.value
    return hasPathSum(root.left, missing) || hasPathSum(root.right, missing)
}
