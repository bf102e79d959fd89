// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func bestLevel(_ root: TreeNode?) -> Int {
    root == nil ? 0 : 1
}
