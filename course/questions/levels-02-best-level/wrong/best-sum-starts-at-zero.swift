func bestLevel(_ root: TreeNode?) -> Int {
    guard let root else { return 0 }
    var best = 1
    var bestSum = 0
    var level = [root]
    var number = 1
    while !level.isEmpty {
        let sum = level.reduce(0) { $0 + $1.value }
        if sum > bestSum {
            best = number
            bestSum = sum
        }
        level = level.flatMap { [$0.left, $0.right].compactMap { $0 } }
        number += 1
    }
    return best
}
