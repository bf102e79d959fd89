func mostVowels(_ text: String, _ k: Int) -> Int {
    let letters = Array(text)
    guard letters.count >= k else { return 0 }
    var inside = letters[0..<k].filter { "aeiou".contains($0) }.count
    var best = inside
    for index in k..<letters.count {
        if "aeiou".contains(letters[index]) { inside += 1 }
        if "aeiou".contains(letters[index - k]) { inside -= 1 }
        best = max(best, inside)
    }
    return best
}
