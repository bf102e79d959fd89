func leavesMatch(_ a: TreeNode?, _ b: TreeNode?) -> Bool {
    func leaves(_ node: TreeNode?) -> Set<Int> {
        guard let node else { return [] }
        if node.left == nil && node.right == nil {
            return [node.value]
        }
        return leaves(node.left).union(leaves(node.right))
    }
    return leaves(a) == leaves(b)
}
