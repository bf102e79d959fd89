func leavesMatch(_ a: TreeNode?, _ b: TreeNode?) -> Bool {
    func leaves(_ root: TreeNode?) -> [Int] {
        var found: [Int] = []
        var level = root.map { [$0] } ?? []
        while !level.isEmpty {
            for node in level where node.left == nil && node.right == nil {
                found.append(node.value)
            }
            level = level.flatMap { [$0.left, $0.right].compactMap { $0 } }
        }
        return found
    }
    return leaves(a) == leaves(b)
}
