func leavesMatch(_ a: TreeNode?, _ b: TreeNode?) -> Bool {
    func leaves(_ root: TreeNode?) -> [Int] {
        var found: [Int] = []
        var stack = root.map { [$0] } ?? []
        while let node = stack.popLast() {
            if node.left == nil && node.right == nil {
                found.append(node.value)
            }
            if let left = node.left { stack.append(left) }
            if let right = node.right { stack.append(right) }
        }
        return found
    }
    return leaves(a) == leaves(b)
}
