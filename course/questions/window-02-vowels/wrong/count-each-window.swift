func mostVowels(_ text: String, _ k: Int) -> Int {
    let letters = Array(text)
    let width = min(k, letters.count)
    var best = 0
    for start in 0...(letters.count - width) {
        best = max(best, letters[start..<start + width].filter { "aeiou".contains($0) }.count)
    }
    return best
}
