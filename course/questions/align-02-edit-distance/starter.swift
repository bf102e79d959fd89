func editDistance(from source: String, to target: String) -> Int {
    abs(source.count - target.count)
}
