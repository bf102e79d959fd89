func packRuns(_ letters: inout [Character]) -> Int {
    var write = 0
    var read = 0
    while read < letters.count {
        let letter = letters[read]
        var end = read
        while end < letters.count && letters[end] == letter {
            end += 1
        }
        letters[write] = letter
        write += 1
        if end - read > 1 {
            for digit in Array(String(end - read)) {
                letters[write] = digit
                write += 1
            }
        }
        read = end
    }
    return write
}
