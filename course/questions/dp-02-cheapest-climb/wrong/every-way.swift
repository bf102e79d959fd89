// Right, but tries every way up from each step again and again: the work doubles with
// about every step.
func cheapestClimb(_ tolls: [Int]) -> Int {
    func from(_ step: Int) -> Int {
        if step >= tolls.count {
            return 0
        }
        return tolls[step] + min(from(step + 1), from(step + 2))
    }
    return min(from(0), from(1))
}
