// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func inserting(_ value: Int, into root: TreeNode?) -> TreeNode? {
    root
}
