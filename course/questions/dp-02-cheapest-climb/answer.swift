func cheapestClimb(_ tolls: [Int]) -> Int {
    // The least paid to be standing on the step two below and the step just below.
    var (twoBelow, oneBelow) = (0, 0)
    for toll in tolls {
        (twoBelow, oneBelow) = (oneBelow, toll + min(twoBelow, oneBelow))
    }
    return min(twoBelow, oneBelow)
}
