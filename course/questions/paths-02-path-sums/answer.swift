func countPaths(_ root: TreeNode?, _ target: Int) -> Int {
    var seen: [Int: Int] = [0: 1] // running totals on the way down from the root
    func count(_ node: TreeNode?, _ total: Int) -> Int {
        guard let node else { return 0 }
        let total = total + node.value
        var paths = seen[total - target, default: 0]
        seen[total, default: 0] += 1
        paths += count(node.left, total) + count(node.right, total)
        seen[total, default: 0] -= 1
        return paths
    }
    return count(root, 0)
}
