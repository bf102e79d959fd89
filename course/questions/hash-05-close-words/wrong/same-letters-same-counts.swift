func areClose(_ a: String, _ b: String) -> Bool {
    a.sorted() == b.sorted()
}
