func sameLetters(_ a: String, _ b: String) -> Bool {
    Set(a) == Set(b)
}
