func route(to value: Int, in root: TreeNode?) -> [Int] {
    guard let root else { return [] }
    if root.value == value {
        return [value]
    }
    for child in [root.left, root.right] {
        let below = route(to: value, in: child)
        if !below.isEmpty {
            return below + [root.value]
        }
    }
    return []
}
