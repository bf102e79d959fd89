func alternating(_ first: String, _ second: String) -> String {
    first + second
}
