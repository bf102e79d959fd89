func find(_ value: Int, in root: TreeNode?) -> TreeNode? {
    guard let root else { return nil }
    if root.value == value {
        return root
    }
    return find(value, in: root.left) ?? find(value, in: root.right)
}
