func highestPoint(_ gains: [Int]) -> Int {
    var height = 0
    var highest = 0
    for gain in gains {
        highest = max(highest, height)
        height += gain
    }
    return highest
}
