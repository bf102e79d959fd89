func pairIndices(_ numbers: [Int], _ target: Int) -> [Int] {
    var firstSeen: [Int: Int] = [:]
    for (index, number) in numbers.enumerated() {
        if firstSeen[number] == nil {
            firstSeen[number] = index
        }
        if let earlier = firstSeen[target - number] {
            return [earlier, index]
        }
    }
    return []
}
