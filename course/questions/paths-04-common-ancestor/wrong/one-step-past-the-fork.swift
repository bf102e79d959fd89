func lowestCommonAncestor(_ root: TreeNode?, _ p: TreeNode, _ q: TreeNode) -> TreeNode? {
    func path(to target: TreeNode, from node: TreeNode?) -> [TreeNode]? {
        guard let node else { return nil }
        if node === target {
            return [node]
        }
        if let below = path(to: target, from: node.left) ?? path(to: target, from: node.right) {
            return [node] + below
        }
        return nil
    }
    guard let toP = path(to: p, from: root), let toQ = path(to: q, from: root) else { return nil }
    var shared = 0
    while shared < min(toP.count, toQ.count) && toP[shared] === toQ[shared] {
        shared += 1
    }
    return shared < min(toP.count, toQ.count) ? toP[shared] : toP[shared - 1]
}
