func pairIndices(_ numbers: [Int], _ target: Int) -> [Int] {
    var firstSeen: [Int: Int] = [:]
    for (index, number) in numbers.enumerated() {
        if let earlier = firstSeen[target - number] {
            return [earlier, index]
        }
        if firstSeen[number] == nil {
            firstSeen[number] = index
        }
    }
    return []
}
