func keypadWords(_ keys: String) -> [String] {
    [keys]
}
