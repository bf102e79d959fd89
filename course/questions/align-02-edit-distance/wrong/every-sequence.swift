// Right, but tries all three edits at every mismatch without remembering the answers already
// found: the work triples with every letter.
func editDistance(from source: String, to target: String) -> Int {
    let (source, target) = (Array(source), Array(target))
    func edits(_ i: Int, _ j: Int) -> Int {
        if i == source.count {
            return target.count - j
        }
        if j == target.count {
            return source.count - i
        }
        if source[i] == target[j] {
            return edits(i + 1, j + 1)
        }
        return 1 + min(edits(i + 1, j + 1), edits(i + 1, j), edits(i, j + 1))
    }
    return edits(0, 0)
}
