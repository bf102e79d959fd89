// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func removing(_ value: Int, from root: TreeNode?) -> TreeNode? {
    root
}
