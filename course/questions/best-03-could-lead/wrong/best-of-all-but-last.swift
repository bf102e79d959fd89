func couldLead(_ scores: [Int], _ bonus: Int) -> [Bool] {
    guard !scores.isEmpty else { return [] }
    var best = scores[0]
    for index in 0..<scores.count - 1 where scores[index] > best {
        best = scores[index]
    }
    return scores.map { $0 + bonus >= best }
}
