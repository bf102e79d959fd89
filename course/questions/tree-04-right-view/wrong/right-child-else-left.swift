func rightView(_ root: TreeNode?) -> [Int] {
    var seen: [Int] = []
    var node = root
    while let current = node {
        seen.append(current.value)
        node = current.right ?? current.left
    }
    return seen
}
