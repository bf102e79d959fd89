func removing(_ value: Int, from root: TreeNode?) -> TreeNode? {
    var values: [Int] = []
    func collect(_ node: TreeNode?) {
        guard let node else { return }
        collect(node.left)
        if node.value != value {
            values.append(node.value)
        }
        collect(node.right)
    }
    collect(root)
    func build(_ part: ArraySlice<Int>) -> TreeNode? {
        guard !part.isEmpty else { return nil }
        let middle = part.startIndex + part.count / 2
        return TreeNode(part[middle], build(part[..<middle]), build(part[(middle + 1)...]))
    }
    return build(values[...])
}
