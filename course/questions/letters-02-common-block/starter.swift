func sharedBlock(_ a: String, _ b: String) -> String {
    ""
}
