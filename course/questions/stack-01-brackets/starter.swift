func bracketsMatch(_ text: String) -> Bool {
    false
}
