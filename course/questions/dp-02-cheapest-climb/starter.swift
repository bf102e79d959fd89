func cheapestClimb(_ tolls: [Int]) -> Int {
    tolls.min() ?? 0
}
