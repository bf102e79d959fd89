// Sorts by start and shoots at the end of the first balloon of each group.
func fewestArrows(_ balloons: [[Int]]) -> Int {
    var arrows = 0
    var lastArrow = Int.min
    for balloon in balloons.sorted(by: { $0[0] < $1[0] }) where arrows == 0 || balloon[0] > lastArrow {
        arrows += 1
        lastArrow = balloon[1]
    }
    return arrows
}
