// Looks for a road straight from one town to the other.
func connected(_ count: Int, _ roads: [[Int]], from start: Int, to goal: Int) -> Bool {
    start == goal || roads.contains { Set($0) == Set([start, goal]) }
}
