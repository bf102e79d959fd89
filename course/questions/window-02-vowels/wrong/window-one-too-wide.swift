func mostVowels(_ text: String, _ k: Int) -> Int {
    let isVowel = Array(text).map { "aeiou".contains($0) }
    var inside = 0
    var best = 0
    for index in isVowel.indices {
        if isVowel[index] { inside += 1 }
        if index > k, isVowel[index - k - 1] { inside -= 1 }
        best = max(best, inside)
    }
    return best
}
