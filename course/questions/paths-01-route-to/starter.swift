// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func route(to value: Int, in root: TreeNode?) -> [Int] {
    root?.value == value ? [value] : []
}
