// Treats the last step as the top, so it always pays to stand on it.
func cheapestClimb(_ tolls: [Int]) -> Int {
    var (twoBelow, oneBelow) = (0, 0)
    for toll in tolls {
        (twoBelow, oneBelow) = (oneBelow, toll + min(twoBelow, oneBelow))
    }
    return oneBelow
}
