func highestPoint(_ gains: [Int]) -> Int {
    var height = 0
    var highest = 0
    for gain in gains {
        height += gain
        highest = max(highest, height)
    }
    return highest
}
