func highestPoint(_ gains: [Int]) -> Int {
    var height = 0
    var highest = Int.min
    for gain in gains {
        height += gain
        highest = max(highest, height)
    }
    return gains.isEmpty ? 0 : highest
}
