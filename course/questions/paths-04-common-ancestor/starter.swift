// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func lowestCommonAncestor(_ root: TreeNode?, _ p: TreeNode, _ q: TreeNode) -> TreeNode? {
    root
}
