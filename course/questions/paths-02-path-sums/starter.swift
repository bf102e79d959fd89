// final class TreeNode { var value: Int; var left: TreeNode?; var right: TreeNode? }

func countPaths(_ root: TreeNode?, _ target: Int) -> Int {
    root?.value == target ? 1 : 0
}
