func goodNodes(_ root: TreeNode?) -> Int {
    func count(_ node: TreeNode?, _ largest: Int) -> Int {
        guard let node else { return 0 }
        let good = node.value >= largest ? 1 : 0
        let next = max(largest, node.value)
        return good + count(node.left, next) + count(node.right, next)
    }
    return count(root, 0)
}
