func couldLead(_ scores: [Int], _ bonus: Int) -> [Bool] {
    scores.map { _ in false }
}
