// Counts the letters the words have in common, whatever their order.
func longestShared(_ a: String, _ b: String) -> Int {
    var left: [Character: Int] = [:]
    for letter in b {
        left[letter, default: 0] += 1
    }
    var shared = 0
    for letter in a where left[letter, default: 0] > 0 {
        left[letter]! -= 1
        shared += 1
    }
    return shared
}
