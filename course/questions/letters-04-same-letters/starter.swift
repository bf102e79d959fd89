func sameLetters(_ a: String, _ b: String) -> Bool {
    a.count == b.count
}
