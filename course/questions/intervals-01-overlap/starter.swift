func hasOverlap(_ meetings: [[Int]]) -> Bool {
    false
}
