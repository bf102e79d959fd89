// Always begins on step 0, forgetting that step 1 is free to begin on too.
func cheapestClimb(_ tolls: [Int]) -> Int {
    guard !tolls.isEmpty else { return 0 }
    var (twoBelow, oneBelow) = (0, Int.max / 2)
    for toll in tolls {
        (twoBelow, oneBelow) = (oneBelow, toll + min(twoBelow, oneBelow))
    }
    return min(twoBelow, oneBelow)
}
