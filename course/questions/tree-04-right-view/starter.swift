// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func rightView(_ root: TreeNode?) -> [Int] {
    root.map { [$0.value] } ?? []
}
