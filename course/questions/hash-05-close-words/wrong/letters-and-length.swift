func areClose(_ a: String, _ b: String) -> Bool {
    a.count == b.count && Set(a) == Set(b)
}
