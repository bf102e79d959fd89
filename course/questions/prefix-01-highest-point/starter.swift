func highestPoint(_ gains: [Int]) -> Int {
    gains.last ?? 0
}
