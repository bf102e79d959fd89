func alternating(_ first: String, _ second: String) -> String {
    let first = Array(first)
    let second = Array(second)
    var result = ""
    for index in 0..<max(first.count, second.count) {
        if index < second.count {
            result.append(second[index])
        }
        if index < first.count {
            result.append(first[index])
        }
    }
    return result
}
