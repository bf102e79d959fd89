func goodNodes(_ root: TreeNode?) -> Int {
    func count(_ node: TreeNode?, _ largest: Int) -> Int {
        guard let node else { return 0 }
        let good = node.value > largest ? 1 : 0
        let next = max(largest, node.value)
        return good + count(node.left, next) + count(node.right, next)
    }
    guard let root else { return 0 }
    return 1 + count(root.left, root.value) + count(root.right, root.value)
}
