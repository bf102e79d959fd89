func packRuns(_ letters: inout [Character]) -> Int {
    letters.count
}
