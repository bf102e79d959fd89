func inserting(_ value: Int, into root: TreeNode?) -> TreeNode? {
    guard let root else { return TreeNode(value) }
    var node = root
    while true {
        if value < node.value {
            guard let left = node.left else {
                node.left = TreeNode(value)
                return root
            }
            node = left
        } else {
            guard let right = node.right else {
                node.right = TreeNode(value)
                return root
            }
            node = right
        }
    }
}
