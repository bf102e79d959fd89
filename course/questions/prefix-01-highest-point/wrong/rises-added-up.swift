func highestPoint(_ gains: [Int]) -> Int {
    var highest = 0
    var run = 0
    for gain in gains {
        run = max(0, run + gain)
        highest = max(highest, run)
    }
    return highest
}
