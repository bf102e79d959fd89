func find(_ value: Int, in root: TreeNode?) -> TreeNode? {
    var node = root
    while let current = node, current.value != value {
        node = value > current.value ? current.left : current.right
    }
    return node
}
