func sameLetters(_ a: String, _ b: String) -> Bool {
    a.lowercased().sorted() == b.lowercased().sorted()
}
