func sharedBlock(_ a: String, _ b: String) -> String {
    let a = Array(a)
    let b = Array(b)
    for length in stride(from: min(a.count, b.count), to: 0, by: -1)
    where a.count % length == 0 && b.count % length == 0 {
        let block = Array(a[0..<length])
        if builds(block, a) && builds(block, b) {
            return String(block)
        }
    }
    return ""
}

func builds(_ block: [Character], _ text: [Character]) -> Bool {
    text.indices.allSatisfy { text[$0] == block[$0 % block.count] }
}
