func route(to value: Int, in root: TreeNode?) -> [Int] {
    var path: [Int] = []
    func search(_ node: TreeNode?) -> Bool {
        guard let node else { return false }
        if node.value == value {
            return true
        }
        path.append(node.value)
        if search(node.left) || search(node.right) {
            return true
        }
        path.removeLast()
        return false
    }
    return search(root) ? path : []
}
