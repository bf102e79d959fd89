func route(to value: Int, in root: TreeNode?) -> [Int] {
    var path: [Int] = []
    func search(_ node: TreeNode?) -> Bool {
        guard let node else { return false }
        path.append(node.value)
        if node.value == value || search(node.left) || search(node.right) {
            return true
        }
        path.removeLast()
        return false
    }
    return search(root) ? path : []
}
