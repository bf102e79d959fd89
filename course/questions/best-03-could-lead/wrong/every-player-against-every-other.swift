func couldLead(_ scores: [Int], _ bonus: Int) -> [Bool] {
    var leads: [Bool] = []
    for player in scores.indices {
        var beatsAll = true
        for other in scores.indices where other != player && scores[other] > scores[player] + bonus {
            beatsAll = false
        }
        leads.append(beatsAll)
    }
    return leads
}
