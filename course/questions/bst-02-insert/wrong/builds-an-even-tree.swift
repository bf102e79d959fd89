func inserting(_ value: Int, into root: TreeNode?) -> TreeNode? {
    var values: [Int] = [value]
    func collect(_ node: TreeNode?) {
        guard let node else { return }
        collect(node.left)
        values.append(node.value)
        collect(node.right)
    }
    collect(root)
    values.sort()
    func build(_ part: ArraySlice<Int>) -> TreeNode? {
        guard !part.isEmpty else { return nil }
        let middle = part.startIndex + part.count / 2
        return TreeNode(part[middle], build(part[..<middle]), build(part[(middle + 1)...]))
    }
    return build(values[...])
}
