func sharedBlock(_ a: String, _ b: String) -> String {
    let a = Array(a)
    let b = Array(b)
    guard !a.isEmpty && !b.isEmpty else { return "" }
    for length in 1...min(a.count, b.count) where a.count % length == 0 && b.count % length == 0 {
        let block = Array(a[0..<length])
        let buildsBoth = a.indices.allSatisfy { a[$0] == block[$0 % length] }
            && b.indices.allSatisfy { b[$0] == block[$0 % length] }
        if buildsBoth {
            return String(block)
        }
    }
    return ""
}
