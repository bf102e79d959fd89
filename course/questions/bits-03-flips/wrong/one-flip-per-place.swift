// Counts the places where a | b and c differ, as if one flip always fixed a place.
func flipsNeeded(_ a: Int, _ b: Int, _ c: Int) -> Int {
    ((a | b) ^ c).nonzeroBitCount
}
