func shallowestLeaf(_ root: TreeNode?) -> Int {
    var level = root.map { [$0] } ?? []
    var steps = 0
    while !level.isEmpty {
        if level.contains(where: { $0.left == nil && $0.right == nil }) {
            return steps
        }
        level = level.flatMap { [$0.left, $0.right].compactMap { $0 } }
        steps += 1
    }
    return 0
}
