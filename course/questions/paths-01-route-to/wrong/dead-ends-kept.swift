func route(to value: Int, in root: TreeNode?) -> [Int] {
    var path: [Int] = []
    func search(_ node: TreeNode?) -> Bool {
        guard let node else { return false }
        path.append(node.value)
        return node.value == value || search(node.left) || search(node.right)
    }
    return search(root) ? path : []
}
