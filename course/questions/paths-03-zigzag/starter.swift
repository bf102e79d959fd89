// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func longestZigzag(_ root: TreeNode?) -> Int {
    0
}
