func bestLevel(_ root: TreeNode?) -> Int {
    var best = 0
    var bestSum = Int.min
    var level = root.map { [$0] } ?? []
    var number = 0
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
