// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func hasPathSum(_ root: TreeNode?, _ target: Int) -> Bool {
    root?.value == target
}
