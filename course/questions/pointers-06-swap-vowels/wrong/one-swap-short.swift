func vowelsReversed(_ text: String) -> String {
    let vowels: Set<Character> = ["a", "e", "i", "o", "u", "A", "E", "I", "O", "U"]
    var letters = Array(text)
    let places = letters.indices.filter { vowels.contains(letters[$0]) }
    for pair in 0..<max(0, (places.count - 1) / 2) {
        letters.swapAt(places[pair], places[places.count - 1 - pair])
    }
    return String(letters)
}
