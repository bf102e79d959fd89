// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func find(_ value: Int, in root: TreeNode?) -> TreeNode? {
    root?.value == value ? root : nil
}
