func packRuns(_ letters: inout [Character]) -> Int {
    guard let first = letters.first else { return 0 }
    var write = 0
    var current = first
    var length = 0
    for index in letters.indices {
        if letters[index] == current {
            length += 1
            continue
        }
        letters[write] = current
        write += 1
        if length > 1 {
            for digit in Array(String(length)) {
                letters[write] = digit
                write += 1
            }
        }
        current = letters[index]
        length = 1
    }
    return write
}
