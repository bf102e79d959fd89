func inserting(_ value: Int, into root: TreeNode?) -> TreeNode? {
    var node = root
    while let current = node {
        if value < current.value {
            guard let left = current.left else {
                current.left = TreeNode(value)
                return root
            }
            node = left
        } else {
            guard let right = current.right else {
                current.right = TreeNode(value)
                return root
            }
            node = right
        }
    }
    return root
}
