func sameLetters(_ a: String, _ b: String) -> Bool {
    var counts: [Character: Int] = [:]
    for letter in a {
        counts[letter, default: 0] += 1
    }
    for letter in b {
        counts[letter, default: 0] -= 1
    }
    return counts.values.allSatisfy { $0 == 0 }
}
