func areClose(_ a: String, _ b: String) -> Bool {
    func counts(_ word: String) -> [Int] {
        var counts: [Character: Int] = [:]
        for letter in word {
            counts[letter, default: 0] += 1
        }
        return counts.values.sorted()
    }
    return counts(a) == counts(b)
}
