func pairIndices(_ numbers: [Int], _ target: Int) -> [Int] {
    var positions: [Int: [Int]] = [:]
    for (index, number) in numbers.enumerated() {
        positions[number, default: []].append(index)
    }
    for (index, number) in numbers.enumerated() {
        if let partner = positions[target - number]?.first(where: { $0 > index }) {
            return [index, partner]
        }
    }
    return []
}
