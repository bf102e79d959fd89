func levelSizes(_ root: TreeNode?) -> [Int] {
    var sizes: [Int] = []
    var level = root.map { [$0] } ?? []
    while true {
        let next = level.flatMap { [$0.left, $0.right].compactMap { $0 } }
        if next.isEmpty {
            return sizes
        }
        sizes.append(level.count)
        level = next
    }
}
