func connected(_ count: Int, _ roads: [[Int]], from start: Int, to goal: Int) -> Bool {
    roads.contains([start, goal])
}
