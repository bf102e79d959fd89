/// Packs `text` with `packRuns(_:)` and reads back what it wrote.
func packed(_ text: String) -> String {
    var letters = Array(text)
    let length = packRuns(&letters)
    guard (0...letters.count).contains(length) else { return "a length of \(length)" }
    return String(letters.prefix(length))
}

expect(packed("aabccc"), equals: "a2bc3", "a run of one keeps no length")
expect(packed("abc"), equals: "abc", "no runs, nothing changes")
expect(packed("xxxxxxxxxxxx"), equals: "x12", "a length of two digits")
expect(packed(String(repeating: "b", count: 106) + "c"), equals: "b106c", "a length of three digits with a 0 in it")
expect(packed("aabbaa"), equals: "a2b2a2", "a character that comes back starts a new run")
expect(packed("zyy"), equals: "zy2", "the last run is packed too")
expect(packed("q"), equals: "q", "one character")
expect(packed(""), equals: "", "no characters")
