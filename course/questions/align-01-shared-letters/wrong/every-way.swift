// Right, but drops a letter from one word or the other without remembering the answers
// already found: the work doubles with every letter.
func longestShared(_ a: String, _ b: String) -> Int {
    let (a, b) = (Array(a), Array(b))
    func best(_ i: Int, _ j: Int) -> Int {
        if i == a.count || j == b.count {
            return 0
        }
        if a[i] == b[j] {
            return 1 + best(i + 1, j + 1)
        }
        return max(best(i + 1, j), best(i, j + 1))
    }
    return best(0, 0)
}
