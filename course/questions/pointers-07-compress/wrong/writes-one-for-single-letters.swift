func packRuns(_ letters: inout [Character]) -> Int {
    var packed: [Character] = []
    var read = 0
    while read < letters.count {
        var end = read
        while end < letters.count && letters[end] == letters[read] {
            end += 1
        }
        packed.append(letters[read])
        packed += Array(String(end - read))
        read = end
    }
    letters = packed
    return packed.count
}
