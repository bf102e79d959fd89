func removing(_ value: Int, from root: TreeNode?) -> TreeNode? {
    var parent: TreeNode?
    var node = root
    while let current = node, current.value != value {
        parent = current
        node = value < current.value ? current.left : current.right
    }
    guard let target = node, let parent else { return root }
    var replacement: TreeNode?
    if let left = target.left, let right = target.right {
        var smallest = right
        var above = target
        while let next = smallest.left {
            above = smallest
            smallest = next
        }
        if above === target {
            above.right = smallest.right
        } else {
            above.left = smallest.right
        }
        smallest.left = left
        smallest.right = target.right
        replacement = smallest
    } else {
        replacement = target.left ?? target.right
    }
    if parent.left === target {
        parent.left = replacement
    } else {
        parent.right = replacement
    }
    return root
}
