func couldLead(_ scores: [Int], _ bonus: Int) -> [Bool] {
    guard let best = scores.max() else { return [] }
    return scores.map { $0 + bonus > best }
}
