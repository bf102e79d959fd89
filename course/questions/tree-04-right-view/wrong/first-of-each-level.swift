func rightView(_ root: TreeNode?) -> [Int] {
    var seen: [Int] = []
    var level = root.map { [$0] } ?? []
    while let first = level.first {
        seen.append(first.value)
        level = level.flatMap { [$0.left, $0.right].compactMap { $0 } }
    }
    return seen
}
