func areClose(_ a: String, _ b: String) -> Bool {
    func counts(_ word: String) -> [Character: Int] {
        var counts: [Character: Int] = [:]
        for letter in word {
            counts[letter, default: 0] += 1
        }
        return counts
    }
    let left = counts(a)
    let right = counts(b)
    return Set(left.keys) == Set(right.keys)
        && left.values.sorted() == right.values.sorted()
}
