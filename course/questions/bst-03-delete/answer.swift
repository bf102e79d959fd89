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
    guard let left = root.left else { return root.right }
    guard let right = root.right else { return left }
    var smallest = right
    while let next = smallest.left {
        smallest = next
    }
    smallest.right = removing(smallest.value, from: right)
    smallest.left = left
    return smallest
}
