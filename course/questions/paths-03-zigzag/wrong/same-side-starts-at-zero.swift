func longestZigzag(_ root: TreeNode?) -> Int {
    var best = 0
    func walk(_ node: TreeNode?, _ fromLeft: Bool, _ length: Int) {
        guard let node else { return }
        best = max(best, length)
        walk(node.left, true, fromLeft ? 0 : length + 1)
        walk(node.right, false, fromLeft ? length + 1 : 0)
    }
    walk(root?.left, true, 1)
    walk(root?.right, false, 1)
    return best
}
