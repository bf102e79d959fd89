// Starts the last arrow at Int.min, as if nothing could lie there, so a balloon that
// starts at Int.min is taken as burst already.
func fewestArrows(_ balloons: [[Int]]) -> Int {
    var arrows = 0
    var lastArrow = Int.min
    for balloon in balloons.sorted(by: { $0[1] < $1[1] }) where balloon[0] > lastArrow {
        arrows += 1
        lastArrow = balloon[1]
    }
    return arrows
}
