func pairIndices(_ numbers: [Int], _ target: Int) -> [Int] {
    var seen: [Int: Int] = [:]
    for (index, number) in numbers.enumerated() {
        if let earlier = seen[target - number] {
            return [earlier, index]
        }
        seen[number] = index
    }
    return []
}
