func depth(_ root: TreeNode?) -> Int {
    var count = 0
    var node = root
    while let current = node {
        count += 1
        node = current.left ?? current.right
    }
    return count
}
