func longestZigzag(_ root: TreeNode?) -> Int {
    var best = 0
    func walk(_ node: TreeNode?, _ fromLeft: Bool, _ nodes: Int) {
        guard let node else { return }
        best = max(best, nodes)
        walk(node.left, true, fromLeft ? 2 : nodes + 1)
        walk(node.right, false, fromLeft ? nodes + 1 : 2)
    }
    walk(root, true, 1)
    return best
}
