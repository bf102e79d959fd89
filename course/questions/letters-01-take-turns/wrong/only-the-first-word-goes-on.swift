func alternating(_ first: String, _ second: String) -> String {
    var result = ""
    for (a, b) in zip(first, second) {
        result.append(a)
        result.append(b)
    }
    return result + first.dropFirst(min(first.count, second.count))
}
