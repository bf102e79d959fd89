func leavesMatch(_ a: TreeNode?, _ b: TreeNode?) -> Bool {
    func leaves(_ node: TreeNode?, into found: inout [Int]) {
        guard let node else { return }
        if node.left == nil && node.right == nil {
            found.append(node.value)
        }
        leaves(node.left, into: &found)
        leaves(node.right, into: &found)
    }
    var first: [Int] = []
    var second: [Int] = []
    leaves(a, into: &first)
    leaves(b, into: &second)
    return zip(first, second).allSatisfy { $0 == $1 }
}
