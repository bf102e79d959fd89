func fewestArrows(_ balloons: [[Int]]) -> Int {
    balloons.count
}
