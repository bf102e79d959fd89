// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func leavesMatch(_ a: TreeNode?, _ b: TreeNode?) -> Bool {
    false
}
