func find(_ value: Int, in root: TreeNode?) -> TreeNode? {
    var node = root
    while let current = node, current.left != nil || current.right != nil {
        if current.value == value {
            return current
        }
        node = value < current.value ? current.left : current.right
    }
    return nil
}
