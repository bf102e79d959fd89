// Greedy: from each step climbs to whichever of the next two is cheaper.
func cheapestClimb(_ tolls: [Int]) -> Int {
    guard tolls.count >= 2 else { return 0 }
    var step = tolls[0] <= tolls[1] ? 0 : 1
    var paid = 0
    while step < tolls.count {
        paid += tolls[step]
        if step + 2 >= tolls.count {
            break
        }
        step += tolls[step + 1] <= tolls[step + 2] ? 1 : 2
    }
    return paid
}
