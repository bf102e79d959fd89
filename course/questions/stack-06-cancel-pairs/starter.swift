func withoutTwins(_ text: String) -> String {
    text
}
