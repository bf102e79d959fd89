func levelSizes(_ root: TreeNode?) -> [Int] {
    var sizes: [Int] = []
    var level = root.map { [$0] } ?? []
    while !level.isEmpty {
        sizes.append(level.count)
        level = level.flatMap { [$0.left, $0.right].compactMap { $0 } }
    }
    return sizes
}
