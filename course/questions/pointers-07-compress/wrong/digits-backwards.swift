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
        var length = end - read
        if length > 1 {
            while length > 0 {
                letters[write] = Character(String(length % 10))
                write += 1
                length /= 10
            }
        }
        read = end
    }
    return write
}
