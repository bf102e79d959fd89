func mostUnits(_ boxes: [[Int]], capacity: Int) -> Int {
    boxes.reduce(0) { $0 + $1[0] * $1[1] }
}
