// Compares each meeting with the one listed before it, without sorting first.
func hasOverlap(_ meetings: [[Int]]) -> Bool {
    meetings.indices.dropFirst().contains { index in
        let (a, b) = (meetings[index - 1], meetings[index])
        return a[0] < b[1] && b[0] < a[1]
    }
}
