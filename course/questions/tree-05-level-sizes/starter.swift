// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func levelSizes(_ root: TreeNode?) -> [Int] {
    root == nil ? [] : [1]
}
