func removing(_ value: Int, from root: TreeNode?) -> TreeNode? {
    guard let root else { return nil }
    if value < root.value {
        root.left = removing(value, from: root.left)
        return root
    }
    if value > root.value {
        root.right = removing(value, from: root.right)
        return root
    }
    return root.left ?? root.right
}
